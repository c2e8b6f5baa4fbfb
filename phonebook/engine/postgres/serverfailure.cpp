// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverfailure.h"

#include "failure.h"

#include <QCoreApplication>
#include <array>

namespace engine {

namespace {

// Turns a failure reported by a PostgreSQL server or libpq into the engine's own numbered error.
// failServer() hands the fault's SQLSTATE and constraint to engineNumber(), which finds the
// number, mostly in the table below, and then words the message by that number. Several states
// share a number and so a message. serverText() works ahead of the server: it refuses text the
// server could not store and turns the rest into UTF-8.
struct StateNumber {
    const char* sqlstate; // a whole SQLSTATE, or a class of two characters
    int number;
};

// Whole SQLSTATEs first: a class only answers what none of them names.
constexpr std::array stateNumbers{
    StateNumber{"23505", Err::DuplicateKey},
    StateNumber{"23502", Err::RequiredNull},
    StateNumber{"22001", Err::TooLong},
    StateNumber{"22P05", Err::InvalidArgument}, // a character the database's encoding lacks
    StateNumber{"42501", Err::ReadOnly},
    StateNumber{"25006", Err::ReadOnly},
    StateNumber{"28P01", Err::CannotOpen},
    StateNumber{"28000", Err::CannotOpen},
    StateNumber{"3D000", Err::FileNotFound},
    StateNumber{"3F000", Err::FileNotFound},
    StateNumber{"42P01", Err::TableNotFound},
    StateNumber{"42P06", Err::DatabaseExists},
    StateNumber{"42P07", Err::TableExists},
    StateNumber{"40001", Err::Locked},
    StateNumber{"40P01", Err::Locked},
    StateNumber{"55P03", Err::Locked},
    StateNumber{"57014", Err::TooMuchWork},
    StateNumber{"57P01", Err::DiskIO},
    StateNumber{"57P02", Err::DiskIO},
    StateNumber{"57P03", Err::DiskIO},
    StateNumber{"08", Err::DiskIO},
    StateNumber{"53", Err::ResourceExceeded},
    StateNumber{"54", Err::ResourceExceeded},
    StateNumber{"42", Err::Syntax},
};

QString tr(const char* text) {
    return QCoreApplication::translate("engine", text);
}

// zd_size_<field> and zd_zero_<field> name the field their rule guards.
QString ruleField(const QString& constraint) {
    // Takes everything from the third part on, so underscores in the field's own name survive:
    // zd_size_Last_Name gives Last_Name. A name of fewer than three parts gives an empty string.
    return constraint.section('_', 2, -1);
}

} // namespace

int engineNumber(const QByteArray& sqlstate, const QString& constraint) {
    // A failed check constraint has this one state whichever rule it broke, so the table cannot
    // answer it and the constraint's name decides. A check not named zd_zero_ counts as too long.
    if (sqlstate == "23514")
        return constraint.startsWith(QLatin1String("zd_zero_")) ? Err::ZeroLength : Err::TooLong;
    if (sqlstate.isEmpty())
        return Err::DiskIO; // libpq gave up before any server answered
    for (const StateNumber& entry : stateNumbers)
        if (sqlstate == entry.sqlstate)
            return entry.number;
    // 42601 equals no entry above and becomes Syntax through "42", while 42P01 has already been
    // answered as TableNotFound. A state such as 23503, with neither an entry nor a class here,
    // ends as Unexpected.
    for (const StateNumber& entry : stateNumbers)
        if (qstrlen(entry.sqlstate) == 2 && sqlstate.startsWith(entry.sqlstate))
            return entry.number;
    return Err::Unexpected;
}

// The cases have no break: they count on fail() and the other fail functions not returning. One
// that returned would run on into the next case.
void failServer(const ServerFault& fault, const QString& subject) {
    // The column the server names comes first; the constraint's name is the fallback. Table people
    // with zd_size_Name gives people.Name.
    const QString field =
        fault.table + '.' + (fault.column.isEmpty() ? ruleField(fault.constraint) : fault.column);
    switch (const int number = engineNumber(fault.sqlstate, fault.constraint)) {
    case Err::DuplicateKey:
        fail(number, tr("The changes were not made because they would create duplicate values "
                        "in the index '%1' (table '%2'). Change the data in the field or remove "
                        "the index.")
                         .arg(fault.constraint, fault.table));
    case Err::RequiredNull:
        failRequired(field);
    case Err::ZeroLength:
        failZeroLength(field);
    case Err::TooLong:
        // Without a constraint the table alone is named, as `field` would end in a bare dot if the
        // column is empty too.
        failTooLong(fault.constraint.isEmpty() ? fault.table : field);
    case Err::ReadOnly:
        fail(number, tr("Cannot change '%1': the server lets you read this phone book but not "
                        "change it.")
                         .arg(subject));
    case Err::InvalidArgument:
        fail(number, tr("The database of '%1' cannot hold some of the characters of this text "
                        "(%2).")
                         .arg(subject, fault.message));
    case Err::CannotOpen:
        fail(number, tr("Cannot open '%1': the server refused the user name or password (%2).")
                         .arg(subject, fault.message));
    case Err::FileNotFound:
        fail(number, tr("Cannot open '%1': the server has no such database or phone book (%2).")
                         .arg(subject, fault.message));
    case Err::Locked:
        fail(number,
             tr("'%1' is busy with another user's change just now; try again.").arg(subject));
    // A statement that outlasts the session's statement_timeout arrives here as 57014. One that
    // outlasts lock_timeout arrives as 55P03, which is Locked above.
    case Err::TooMuchWork:
        fail(number, tr("The work on '%1' went far beyond what a phone book needs, so it was "
                        "stopped.")
                         .arg(subject));
    case Err::DiskIO:
        fail(number, tr("The server of '%1' cannot be reached (%2).").arg(subject, fault.message));
    case Err::ResourceExceeded:
        fail(number, tr("The server of '%1' has not enough resources for this work (%2).")
                         .arg(subject, fault.message));
    // Takes the numbers without a case of their own, such as TableNotFound, Syntax and Unexpected.
    // The SQLSTATE is shown because the number alone says little.
    default:
        fail(number, tr("The server failed on '%1' (%2: %3).")
                         .arg(subject, QString::fromLatin1(fault.sqlstate), fault.message));
    }
}

// PostgreSQL's text types cannot hold U+0000, so such text is refused before anything is sent.
// Empty text passes and gives an empty array.
QByteArray serverText(const QString& text) {
    if (text.contains(QChar(0)))
        fail(Err::InvalidArgument, tr("A text on a server cannot hold the character U+0000; "
                                      "remove it and save again."));
    return text.toUtf8();
}

} // namespace engine
