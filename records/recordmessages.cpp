// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "recordmessages.h"
#include <QCoreApplication>

#include "messages.h"
#include "msgbox.h"
#include "trap.h"

void showEngineFailure(QWidget* parent, const engine::ErrorRecord& record) {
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
