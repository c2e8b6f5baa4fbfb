// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "listprinting.h"

#include "appstate.h"
#include "messages.h"
#include "msgbox.h"
#include "phonebookprinter.h"
#include "workprogress.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// Prints the list's entries through a preview or straight into a PDF, both along one path: a
// PhoneBookPrinter made for the run paints on a QPrinter and reports to a WorkProgress, whose
// answer can stop it. The function returned here holds that progress by reference, so the progress
// must outlive the print call.
PhoneBookPrinter::Progress reporting(WorkProgress& progress) {
    return [&progress](int done, int total) { return progress.report(done, total); };
}

} // namespace

ListPrinting::ListPrinting(QWidget* parent, EntryPages& entries, QString bookName)
    : m_parent(parent), m_entries(entries), m_bookName(std::move(bookName)) {}

void ListPrinting::preview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_bookName);
    QPrintPreviewDialog dialog(&printer, m_parent);
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* target) {
            // The preview asks for its pages again when the user changes the page setup, so each
            // request prints from the first entry with a progress of its own.
            WorkProgress progress(m_parent, tr("Printing the phone book..."), tr("Cancel"));
            PhoneBookPrinter(m_entries, m_bookName).print(*target, reporting(progress));
        });
    dialog.exec();
}

bool ListPrinting::exportPdf(const QString& fileName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setDocName(m_bookName);
    printer.setCreator(applicationTitle);
    WorkProgress progress(m_parent, tr("Printing the phone book..."), tr("Cancel"));
    const auto outcome =
        PhoneBookPrinter(m_entries, m_bookName).print(printer, reporting(progress));
    if (outcome == PhoneBookPrinter::Outcome::Printed)
        return true;
    if (outcome == PhoneBookPrinter::Outcome::Cancelled) {
        // The painter ended when print returned, so the pages painted before the cancel can be
        // removed with the file.
        QFile::remove(fileName);
        return false;
    }
    // Only CannotPaint gets this far.
    MsgBox::show(m_parent,
                 tr("The file \"%1\" cannot be written.").arg(fileName) + messageLineBreak +
                     tr("Choose another folder or name."),
                 MsgStyle::Exclamation);
    return false;
}
