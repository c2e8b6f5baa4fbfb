// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "craftedbook.h"

#include "phonebookbuilder.h"

#include "engine/greek.h"

#include <QFile>
#include <sqlite3.h>

// Builds a three-entry phone book, then reopens the file through SQLite's own interface to run the
// caller's SQL; a builder failure is returned before any SQL runs.
QString makeCraftedBook(const QString& file, const QString& sql) {
    const QList<Entry> entries = {
        entry(QStringLiteral("Αλεξίου"), QStringLiteral("Νίκος"), QStringLiteral("210-1")),
        entry(QStringLiteral("Βλάχος"), QStringLiteral("Νίκος"), QStringLiteral("210-2")),
        entry(QStringLiteral("Γεωργίου"), QStringLiteral("Νίκος"), QStringLiteral("210-3"))};
    if (const auto problem = makePhoneBook(file, entries))
        return *problem;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Collations belong to a connection, so SQL that needs one would fail here without this.
    engine::registerGreekCollations(db);
    char* error = nullptr;
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // Copied first, because sqlite3_free releases the message's memory.
    const QString complaint = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    return complaint;
}
