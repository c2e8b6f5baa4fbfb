// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plainsearch.h"

#include "greek.h"
#include "measure.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

QByteArray pattern(const QString& criterion) {
    return ("%" + criterion + "%").toUtf8();
}

} // namespace

PlainSearch plainSearch(const QString& file, const QString& last, const QString& first,
                        const QString& tele) {
    sqlite3* db = nullptr;
    check(db, sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr));
    // The columns sort in the engine's Greek order; SQLite reads no table without it.
    engine::registerGreekCollations(db);
    PlainSearch result;
    sqlite3_stmt* statement = nullptr;
    const QByteArray l = pattern(last), f = pattern(first), t = pattern(tele);
    result.ms = millisecondsOf([&] {
        check(db, sqlite3_prepare_v2(db,
                                     "SELECT * FROM Directory WHERE LastName LIKE ?1 AND "
                                     "FirstName LIKE ?2 AND Telephone LIKE ?3 ORDER BY LastName",
                                     -1, &statement, nullptr));
        sqlite3_bind_text(statement, 1, l.constData(), l.size(), SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, f.constData(), f.size(), SQLITE_STATIC);
        sqlite3_bind_text(statement, 3, t.constData(), t.size(), SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW)
            ++result.found;
    });
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}
