// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "slips.h"

#include "format.h"

#include "engine/database.h"
#include "engine/enginefailure.h"
#include "state/messages.h"

#include <QCoreApplication>

namespace phonebook {

namespace {

// Makes an SQL text literal: every single quote inside is doubled so that it cannot end the
// literal early, and the whole is put between quotes. O'Neil becomes 'O''Neil', and an empty text
// becomes ''. The replacing is done on a copy, since replace() changes the string it is called on.
QString quotedText(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

} // namespace

// The error number picks the case and `slip` the wording, so the caller fills in `slip` first; a
// case whose detail is missing either words the message without it or gives nothing.
std::optional<QString> editSlipMessage(const engine::ErrorRecord& record, const EditSlip& slip) {
    switch (record.Number) {
    case engine::Err::DuplicateKey:
        if (slip.holder.isEmpty())
            return QCoreApplication::translate(
                       "Slips",
                       "Another entry has the telephone number %1 already. Type another number.")
                .arg(slip.telephone);
        // Both values go into one arg() call, which fills the places in a single pass: a "%2"
        // typed as part of the number stays as it is. Two chained calls would replace it with the
        // holder.
        return QCoreApplication::translate(
                   "Slips",
                   "The telephone number %1 is the number of %2 already. Type another number.")
            .arg(slip.telephone, slip.holder);
    case engine::Err::RequiredNull:
    case engine::Err::ZeroLength:
        // Without a label the message could not say which box to fill.
        if (slip.emptyField.isEmpty())
            return std::nullopt;
        return QCoreApplication::translate(
                   "Slips", "The box \"%1\" cannot be left empty: type a value in it.")
            .arg(slip.emptyField);
    case engine::Err::FileInUse:
        return QCoreApplication::translate(
            "Slips", "Another program is using this phone book, so it cannot be opened now. Close "
                     "this window and open it again once the other program has let it go.");
    case engine::Err::Locked:
        if (slip.onServer)
            return QCoreApplication::translate(
                "Slips", "Another user is changing this phone book just now, so the change was not "
                         "saved. Try again in a moment.");
        return QCoreApplication::translate(
            "Slips", "Another program is using this phone book just now, so the change was not "
                     "saved. Try again in a moment.");
    case engine::Err::DiskIO: // a full disk, or one that went away: nothing the program did
        if (slip.onServer)    // the server's reason says what the user can do
            return QCoreApplication::translate("Slips", "The entry was not saved.") +
                   messageLineBreak + record.Description;
        return QCoreApplication::translate("Slips", "The entry was not saved.") + messageLineBreak +
               record.Description + messageLineBreak +
               QCoreApplication::translate(
                   "Slips", "Free some space on the disk, or make sure that it can be reached, "
                            "and try again.");
    case engine::Err::InvalidArgument: // a character the server's text cannot hold
        if (!slip.onServer)
            return std::nullopt;
        return QCoreApplication::translate("Slips", "The entry was not saved.") + messageLineBreak +
               record.Description;
    default:
        return std::nullopt;
    }
}

std::optional<QString> searchSlipMessage(const engine::ErrorRecord& record,
                                         const SearchCriteria& criteria) {
    // Joined only to look for a "[" in any of the three; the order and the missing separators do
    // not matter.
    const QString typed = criteria.last + criteria.first + criteria.telephone;
    if (record.Number != engine::Err::Syntax || !typed.contains(QLatin1Char('[')))
        return std::nullopt;
    return QCoreApplication::translate(
        "Slips", "The search criteria cannot be used: \"[\" starts a list of characters, such as "
                 "[abc], and needs a \"]\" to close it.");
}

// The error record engineFailure returns is dropped: a failed lookup leaves `name` empty, just as
// a number nobody has does, and editSlipMessage then leaves the holder out.
QString entryWithTelephone(engine::Database& db, const QString& telephone) {
    QString name; // unknown when the entry cannot be read
    engineFailure([&] {
        const auto found = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE Telephone = %2")
                                                .arg(directoryTable, quotedText(telephone)));
        // An empty set has no row to read. One row is enough, as the index on Telephone is unique.
        // The outer trimmed() removes the joining blank when a name is missing: "Papas" and ""
        // give "Papas", not "Papas ".
        if (found->RecordCount() > 0)
            name = QStringList{found->Value(QStringLiteral("LastName")).toString(),
                               found->Value(QStringLiteral("FirstName")).toString().trimmed()}
                       .join(QLatin1Char(' '))
                       .trimmed();
    });
    return name;
}

} // namespace phonebook
