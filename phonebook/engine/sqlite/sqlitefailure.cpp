// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The one place where SQLite's result codes become the engine's error numbers.

#include "sqlitefailure.h"
#include <QCoreApplication>

#include "failure.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace engine {

namespace {

// Reads the text SQLite keeps for the latest failed call on this connection, so it must be taken
// before anything else runs there. The QString is a copy and outlives later calls.
QString sqliteMessage(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

// "UNIQUE constraint failed: Directory.Telephone" names the columns; the index that holds
// exactly those columns is the one the user knows.
QString indexOfColumns(sqlite3* db, const QString& table, const QStringList& columns) {
    // Compares column lists as joined text: for a key over Telephone and Name, both sides read
    // "Telephone,Name", in index order. Indexes named zd_ or sqlite_ are passed over, so a key
    // held only by an automatic index yields no name.
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT i.name FROM pragma_index_list(?1) AS i WHERE i.\"unique\" AND "
                      "(SELECT group_concat(c.name, ',') FROM pragma_index_info(i.name) AS c) = ?2 "
                      "AND substr(i.name, 1, 3) <> 'zd_' AND substr(i.name, 1, 7) <> 'sqlite_'";
    // An empty result lets the caller fall back to the column names, so trouble in this lookup
    // never replaces the duplicate error being reported.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return {};
    const QByteArray tableName = table.toUtf8();
    const QByteArray columnList = columns.join(',').toUtf8();
    sqlite3_bind_text(statement, 1, tableName.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, columnList.constData(), -1, SQLITE_TRANSIENT);
    QString name;
    if (sqlite3_step(statement) == SQLITE_ROW)
        name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // The column's text belongs to the statement and ends with it, so the name is copied out
    // before this.
    sqlite3_finalize(statement);
    return name;
}

// Takes the message apart to find the table and its columns. "UNIQUE constraint failed:
// Directory.Telephone, Directory.Name" leaves the table Directory and the columns Telephone and
// Name.
[[noreturn]] void failDuplicate(sqlite3* db) {
    // Must come before indexOfColumns, whose own statement on this connection would replace the
    // message.
    const QString message = sqliteMessage(db);
    const QString list = message.section(QLatin1String(": "), 1);
    QString table;
    QStringList columns;
    for (const QString& qualified : list.split(QLatin1String(", "), Qt::SkipEmptyParts)) {
        table = qualified.section('.', 0, 0);
        // Everything after the first dot is kept, so a field name that holds a dot stays whole.
        columns << qualified.section('.', 1);
    }
    const QString index = indexOfColumns(db, table, columns);
    // One arg call fills all three places in a single pass, so a "%1" inside a field name is not
    // itself replaced.
    fail(Err::DuplicateKey,
         QCoreApplication::translate(
             "engine", "The changes were not made because they would create duplicate values "
                       "in the index '%1' (field '%2' of table '%3'). Change the data in the "
                       "field or remove the index.")
             .arg(index.isEmpty() ? columns.join(", ") : index, columns.join(", "), table));
}

// Our CHECK constraints are named "<rule>:<field>", so the failed rule names its field.
[[noreturn]] void failConstraint(sqlite3* db, int resultCode) {
    // Splits at colon and space, so "CHECK constraint failed: zerolength:Name" gives
    // "zerolength:Name", whose own colon has no space. For NOT NULL the rest is table and field,
    // as in "Directory.Name", and goes on in that form.
    const QString name = sqliteMessage(db).section(QLatin1String(": "), 1);
    if (resultCode == SQLITE_CONSTRAINT_NOTNULL)
        failRequired(name);
    if (name.section(':', 0, 0) == QLatin1String("zerolength"))
        failZeroLength(name.section(':', 1));
    // Any CHECK rule but zerolength ends here, so a new kind of rule needs its own branch above.
    failTooLong(name.section(':', 1));
}

// SQLITE_ERROR covers many causes, and only the wording of the message tells a missing table or
// column from the rest. Both patterns depend on SQLite's English text.
[[noreturn]] void failStatement(sqlite3* db, const QString& file) {
    static const QRegularExpression noSuchTable(QStringLiteral("^no such table: (.*)$"));
    static const QRegularExpression noSuchColumn(QStringLiteral("^no such column: (.*)$"));
    const QString message = sqliteMessage(db);
    if (const auto match = noSuchTable.match(message); match.hasMatch())
        fail(Err::TableNotFound, QStringLiteral("The engine cannot find the table '%1' in '%2'.")
                                     .arg(match.captured(1), file));
    if (const auto match = noSuchColumn.match(message); match.hasMatch())
        fail(Err::Syntax, QStringLiteral("The query names '%1', which is neither a field nor a "
                                         "parameter.")
                              .arg(match.captured(1)));
    fail(Err::Syntax,
         QStringLiteral("The engine cannot read the query text used on '%1'.").arg(file));
}

} // namespace

// Needs the extended result code, and for constraints and SQLITE_ERROR a connection that still
// holds the failed call's message. A bare SQLITE_CONSTRAINT matches no case and ends as
// Unexpected. No case breaks after failing, because the fail functions do not return.
void failSqlite(sqlite3* db, int resultCode, const QString& subject) {
    switch (resultCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        failDuplicate(db);
    case SQLITE_CONSTRAINT_NOTNULL:
    case SQLITE_CONSTRAINT_CHECK:
        failConstraint(db, resultCode);
    // Tested in full because its low byte is that of SQLITE_READONLY: 1032 & 0xff is 8, which
    // would give the plain read-only message below.
    case SQLITE_READONLY_DBMOVED:
        fail(Err::ReadOnly,
             QCoreApplication::translate(
                 "engine", "Cannot change '%1': the file was moved or deleted after it was opened.")
                 .arg(subject));
    default:
        break;
    }
    // The low byte is the primary code, so one case serves all its extended forms:
    // SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR.
    switch (resultCode & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        fail(Err::NotADatabase,
             QCoreApplication::translate("engine",
                                         "'%1' is not a database of this engine, or it is damaged.")
                 .arg(subject));
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
        fail(Err::DiskIO,
             QCoreApplication::translate("engine",
                                         "A disk or network failure stopped the work on '%1'%2.")
                 .arg(subject, (resultCode & 0xff) == SQLITE_FULL
                                   ? QCoreApplication::translate("engine", ": the disk is full")
                                   : QString()));
    case SQLITE_TOOBIG:
        fail(Err::ResourceExceeded,
             QStringLiteral(
                 "A text or a query in the work on '%1' is larger than the engine allows.")
                 .arg(subject));
    case SQLITE_NOMEM:
        fail(Err::ResourceExceeded,
             QCoreApplication::translate("engine",
                                         "There is not enough memory for the work on '%1'.")
                 .arg(subject));
    // Every interrupt is reported as too much work, so a sqlite3_interrupt made for another
    // reason, such as a user's cancel, would show this text too.
    case SQLITE_INTERRUPT:
        fail(Err::TooMuchWork, QCoreApplication::translate(
                                   "engine", "The work on '%1' went far beyond what a phone book "
                                             "needs, so the engine stopped it.")
                                   .arg(subject));
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        fail(Err::CannotOpen, QCoreApplication::translate(
                                  "engine", "Cannot open '%1': the system refused access to it.")
                                  .arg(subject));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        fail(Err::Locked, QCoreApplication::translate(
                              "engine", "'%1' is locked by another process just now; try again.")
                              .arg(subject));
    case SQLITE_READONLY:
        fail(Err::ReadOnly,
             QCoreApplication::translate("engine", "Cannot change '%1': the database is read-only.")
                 .arg(subject));
    case SQLITE_ERROR:
        failStatement(db, subject);
    default:
        // sqlite3_errstr goes by the code alone and needs no connection. Constraint kinds not
        // named above, such as foreign keys, arrive here.
        fail(Err::Unexpected, QStringLiteral("The engine failed on '%1' (%2).")
                                  .arg(subject, QString::fromUtf8(sqlite3_errstr(resultCode))));
    }
}

} // namespace engine
