// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "recordmessages.h"
#include <QCoreApplication>

#include "controls/msgbox.h"
#include "engine/servername.h"
#include "phonebook/trap.h"
#include "state/appstate.h"
#include "state/messages.h"

void showEngineFailure(QWidget* parent, const engine::ErrorRecord& record) {
    // Another user changed or deleted the entry after it was shown: no failure of the program,
    // and the engine's own words say what happened.
    if (record.Number == engine::Err::RecordChanged || record.Number == engine::Err::RecordGone) {
        MsgBox::show(parent, record.Description, MsgStyle::Exclamation);
        return;
    }
    // Nor is a server that went away or refuses the user.
    const QString& book = appState().CurrentFile;
    if (engine::isServerName(book) && phonebook::isServerRefusal(record.Number)) {
        const phonebook::Message told = phonebook::serverRefusalMessage(book, record);
        MsgBox::show(parent, told.text, told.style);
        return;
    }
    MsgBox::show(parent, phonebook::engineErrorReport(record.Number, record.Description),
                 phonebook::engineErrorReportStyle);
}

void showPhoneBookNotOpen(QWidget* parent) {
    MsgBox::show(parent,
                 QCoreApplication::translate("records", "The phone book is not open.") +
                     messageLineBreak +
                     QCoreApplication::translate(
                         "records", "Close this window and open the phone book again."),
                 MsgStyle::Exclamation);
}
