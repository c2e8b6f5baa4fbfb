// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fill.h"

#include "measure.h"
#include "names.h"
#include "phonebookbuilder.h"

#include "engine/database.h"
#include "phonebook/format.h"

#include <QThread>
#include <sqlite3.h>

// Fills phone books with generated entries, then measures the session that follows a fill. The
// import route opens a book shared, passes it to the same filling code and closes it. The later
// session reopens the book, reads from its full list, pauses and times the close; only then is the
// file read through SQLite directly, to see what that session left in it.
void fillDirectory(engine::Database& db, int entries) {
    benchdata::EntryGenerator generator(20240611);
    int added = 0;
    addEntries(db, [&]() -> std::optional<Entry> {
        // The test uses the count before this call: with 3 entries, calls see 0, 1 and 2, and the
        // fourth returns nullopt without drawing another entry.
        if (added++ == entries)
            return std::nullopt;
        const benchdata::Entry e = generator.next();
        Entry fields = entry(e.lastName, e.firstName, e.telephone);
        if (!e.address.isEmpty())
            fields.insert(phonebook::field::address, e.address);
        if (!e.email.isEmpty())
            fields.insert(phonebook::field::email, e.email);
        return fields;
    });
}

void loadAsTheImportDoes(const QString& file, int entries) {
    const auto db = engine::Database::OpenDatabase(file, false);
    fillDirectory(*db, entries);
    db->Close();
}

FirstSession firstSession(const QString& file) {
    FirstSession session;
    {
        const auto db = engine::Database::OpenDatabase(file, false);
        {
            // This scope ends the recordset before the timed Close.
            const auto list = db->OpenRecordset(phonebook::fullListSource);
            if (!list->Eof())
                list->Value(phonebook::field::lastName);
            QThread::msleep(1000);
        }
        session.closeMs = millisecondsOf([&] { db->Close(); });
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT count(*) = 2 FROM zd_properties WHERE Name IN ('StoredOrder', "
                           "'StoredLetters')",
                           -1, &statement, nullptr);
        // The query gives 1 only when both names are there, so one alone counts as not kept.
        session.kept = statement && sqlite3_step(statement) == SQLITE_ROW &&
                       sqlite3_column_int(statement, 0) != 0;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return session;
}
