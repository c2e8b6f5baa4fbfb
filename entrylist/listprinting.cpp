// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "listprinting.h"

#include "appstate.h"
#include "messages.h"
#include "msgbox.h"
#include "phonebookprinter.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

// A progress dialog that shows itself only when printing takes a while.
class ListPrinting::Progress {
public:
    Progress(QWidget* parent, int total)
        : m_dialog(ListPrinting::tr("Printing the phone book..."), ListPrinting::tr("Cancel"), 0,
                   total, parent) {
        m_dialog.setWindowTitle(shownApplicationTitle());
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
    }

    PhoneBookPrinter::Progress report() {
        return [this](int done, int total) {
            m_dialog.setMaximum(total);
            m_dialog.setValue(done); // runs the events, so Cancel is seen
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

ListPrinting::ListPrinting(QWidget* parent, EntryPages& entries, QString bookName)
    : m_parent(parent), m_entries(entries), m_bookName(std::move(bookName)) {}

void ListPrinting::preview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_bookName);
    QPrintPreviewDialog dialog(&printer, m_parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) {
                         Progress progress(m_parent, m_entries.count());
                         PhoneBookPrinter(m_entries, m_bookName).print(*target, progress.report());
                     });
    dialog.exec();
}

bool ListPrinting::exportPdf(const QString& fileName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setDocName(m_bookName);
    printer.setCreator(applicationTitle);
    Progress progress(m_parent, m_entries.count());
    const auto outcome = PhoneBookPrinter(m_entries, m_bookName).print(printer, progress.report());
    if (outcome == PhoneBookPrinter::Outcome::Printed)
        return true;
    if (outcome == PhoneBookPrinter::Outcome::Cancelled) {
        QFile::remove(fileName);
        return false;
    }
    MsgBox::show(m_parent,
                 tr("The file \"%1\" cannot be written.").arg(fileName) + messageLineBreak +
                     tr("Choose another folder or name."),
                 MsgStyle::Exclamation);
    return false;
}
