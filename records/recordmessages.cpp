// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "recordmessages.h"

#include "messages.h"
#include "msgbox.h"
#include "trap.h"

void showEngineFailure(QWidget* parent, const engine::ErrorRecord& record) {
    MsgBox::show(parent, phonebook::engineErrorReport(record.Number, record.Description),
                 phonebook::engineErrorReportStyle);
}

void showPhoneBookNotOpen(QWidget* parent) {
    MsgBox::show(parent,
                 QStringLiteral("The phone book is not open.") + messageLineBreak +
                     QStringLiteral("Close this window and open the phone book again."),
                 MsgStyle::Exclamation);
}
