// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/database.h"

#include <QTemporaryDir>
#include <QTest>

// A small book built through the engine as a phone book is: a table `People` with an
// auto-increment key, required and optional texts and a unique telephone, and a stored
// search query with parameters.
struct BookFixture {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("book.zdx"));

    std::unique_ptr<engine::Database> create() const;
    // The table and its query, in a book of any store.
    static void makePeople(engine::Database& db);
    std::unique_ptr<engine::Database> openShared() const {
        return engine::Database::OpenDatabase(file, false);
    }
    // Adds one row through a fresh set; a null `first` leaves FirstName Null.
    static void add(engine::Database& db, const QString& last, const QString& tele,
                    const QString& first = QStringLiteral("x"));
};

struct sqlite3;

// SQLite alone on the file, with the collations its indexes need: another program, as the
// stock shell would be. writeOutside runs `sql` there and fails the test if SQLite refuses it.
sqlite3* openOutside(const QString& file);
void writeOutside(const QString& file, const QByteArray& sql);

inline const QString peopleSource = QStringLiteral("SELECT * FROM People ORDER BY LastName");

// Fails the test with the engine's record when `act` throws.
#define ENGINE_OK(act)                                                                             \
    do {                                                                                           \
        try {                                                                                      \
            act;                                                                                   \
        } catch (const engine::EngineError& e) {                                                   \
            QFAIL(qPrintable(QStringLiteral("engine error %1: %2")                                 \
                                 .arg(e.record().Number)                                           \
                                 .arg(e.record().Description)));                                   \
        }                                                                                          \
    } while (false)

// The number of the engine error that `act` raises, or 0; the description goes to `text`.
template <typename Act> int engineErrorOf(Act&& act, QString* text = nullptr) {
    try {
        act();
    } catch (const engine::EngineError& e) {
        if (text)
            *text = e.record().Description;
        return e.record().Number;
    }
    return 0;
}
