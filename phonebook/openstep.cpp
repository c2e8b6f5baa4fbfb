// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookname.h"
#include "format.h"
#include "steps.h"
#include "trap.h"

#include "engine/database.h"
#include "engine/enginefailure.h"
#include "engine/servername.h"
#include <QCoreApplication>

namespace phonebook {

namespace {

Message openFailureMessage(const QString& nameText, const engine::ErrorRecord& record) {
    if (engine::isServerName(nameText) && isServerRefusal(record.Number))
        return serverRefusalMessage(nameText, record);
    switch (record.Number) {
    case engine::Err::FileNotFound:
    case engine::Err::CannotOpen: // no permission: its own description says so
        return {record.Description, MsgStyle::Exclamation};
    case engine::Err::NotADatabase:
        return {unrecognizedFormatText(), MsgStyle::Exclamation};
    default:
        return isInvalidPath(record.Number) ? invalidPathMessage() : engineErrorMessage(record);
    }
}

} // namespace

bool openPhoneBook(const QString& nameText, const QString& dirPath, AppState& state,
                   const MessageFn& say) {
    if (nameText.isEmpty())
        return false;
    bool opened = false;
    try {
        const std::optional<engine::ErrorRecord> failure = engineFailure([&] {
            // Held exclusively until the test is over and the user has read its outcome.
            const auto db = engine::Database::OpenDatabase(nameText, true);
            if (!isPhoneBook(*db)) {
                say(QCoreApplication::translate("phonebook",
                                                "Not a Zelbo Phone Book, or file is corrupt."),
                    MsgStyle::Exclamation);
                db->Close();
                return;
            }
            // A phone book damaged on disk is refused before anyone writes to it.
            db->checkStructure();
            db->Close();
            state.CurrentPath = dirPath;
            state.CurrentFile = nameText;
            opened = true;
        });
        if (failure)
            tell(say, openFailureMessage(nameText, *failure));
    } catch (const std::exception& failure) {
        tell(say,
             unexpectedFailureMessage(QCoreApplication::translate(
                                          "phonebook", "The phone book \"%1\" could not be opened.")
                                          .arg(withoutPassword(nameText)),
                                      failure));
    }
    return opened;
}

} // namespace phonebook
