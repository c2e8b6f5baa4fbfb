// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "listprinting.h"

#include "phonebookprinter.h"
#include "printpreviewmodule.h"

#include "controls/msgbox.h"
#include "controls/workprogress.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The function holds a reference to `progress`, so it may be called only while that dialog object
// lives; preview() and exportPdf() both keep it on the stack until print() returns. What report()
// answers goes straight back to print(), where false cancels.
PhoneBookPrinter::Progress reporting(WorkProgress& progress) {
    return [&progress](int done, int total) { return progress.report(done, total); };
}

} // namespace

ListPrinting::ListPrinting(QWidget* parent, EntryPages& entries, QString bookName)
    : m_parent(parent), m_entries(entries), m_bookName(std::move(bookName)) {}

void ListPrinting::preview() {
    PrintPreviewModule module;
    // The painting function may be called more than once while the preview is open. Each call
    // builds its own progress dialog and printer, so it starts again at the first entry.
    const bool shown = module.show(
        m_parent, m_bookName, PhoneBookPrinter::pageMargins(), [this](QPagedPaintDevice& printer) {
            WorkProgress progress(m_parent, tr("Printing the phone book..."), tr("Cancel"));
            PhoneBookPrinter(m_entries, m_bookName).print(printer, reporting(progress));
        });
    if (!shown)
        MsgBox::show(m_parent,
                     tr("The print preview cannot be opened: the program's installation is "
                        "incomplete.") +
                         messageLineBreak + module.errorString(),
                     MsgStyle::Exclamation);
}

bool ListPrinting::exportPdf(const QString& fileName) {
    // Written beside the file and put in its place once whole: a cancelled or failed export
    // leaves what was there.
    QSaveFile output(fileName);
    // Set before the file is opened, so that a file that cannot be opened ends in the same message
    // as a device that cannot be painted on.
    PhoneBookPrinter::Outcome outcome = PhoneBookPrinter::Outcome::CannotPaint;
    if (output.open(QIODevice::WriteOnly)) {
        QPdfWriter printer(&output);
        printer.setTitle(m_bookName);
        printer.setCreator(applicationTitle);
        printer.setPageMargins(PhoneBookPrinter::pageMargins(), QPageLayout::Millimeter);
        WorkProgress progress(m_parent, tr("Printing the phone book..."), tr("Cancel"));
        outcome = PhoneBookPrinter(m_entries, m_bookName).print(printer, reporting(progress));
    }
    // commit() is reached only after a whole print; if it fails itself, the message below is
    // shown.
    if (outcome == PhoneBookPrinter::Outcome::Printed && output.commit())
        return true;
    output.cancelWriting();
    // Cancelling was the user's own choice, so it ends without a message.
    if (outcome == PhoneBookPrinter::Outcome::Cancelled)
        return false;
    MsgBox::show(m_parent,
                 tr("The file \"%1\" cannot be written.").arg(fileName) + messageLineBreak +
                     tr("Choose another folder or name."),
                 MsgStyle::Exclamation);
    return false;
}
