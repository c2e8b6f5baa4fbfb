// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plainsearch.h"

#include "greek.h"

#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

// Runs the directory's count, first-page, search and row queries over one read-only SQLite
// connection. The constructor prepares the four statements, each call steps and resets them, and
// the destructor finalizes them. Both public calls gather the keys in memory first and then read
// the row of the first key.
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3_stmt* prepared(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return statement;
}

void bindPattern(sqlite3_stmt* statement, int index, const QString& criterion) {
    // An empty criterion becomes "%%", which matches any value except NULL.
    const QByteArray pattern = ("%" + criterion + "%").toUtf8();
    // SQLite must copy the bytes here, because the pattern is gone when this function returns.
    sqlite3_bind_text(statement, index, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
}

} // namespace

PlainSqlite::PlainSqlite(const QString& file) {
    // NOMUTEX leaves out the connection's own locking, so two threads must not use one object at
    // the same time.
    check(m_db, sqlite3_open_v2(file.toUtf8().constData(), &m_db,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr));
    // The columns sort in the engine's Greek order; SQLite reads no table without it.
    engine::registerGreekCollations(m_db);
    sqlite3_exec(m_db, "PRAGMA mmap_size=134217728", nullptr, nullptr, nullptr); // as ours
    m_count = prepared(m_db, "SELECT count(*) FROM Directory");
    // The rowid settles the order of equal last names.
    m_firstPage = prepared(m_db, "SELECT rowid FROM Directory ORDER BY LastName, rowid LIMIT 64");
    m_search = prepared(m_db, "SELECT rowid FROM Directory WHERE LastName LIKE ?1 AND FirstName "
                              "LIKE ?2 AND Telephone LIKE ?3 ORDER BY LastName, rowid");
    m_row = prepared(m_db, "SELECT * FROM Directory WHERE rowid = ?1");
}

PlainSqlite::~PlainSqlite() {
    // Statements go before the connection, as sqlite3_close refuses to close while any is left.
    for (sqlite3_stmt* statement : {m_count, m_firstPage, m_search, m_row})
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void PlainSqlite::readRow(long long key) {
    sqlite3_bind_int64(m_row, 1, key);
    // The rowid is unique, so this loop runs at most once; each column is fetched as text and
    // dropped.
    while (sqlite3_step(m_row) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(m_row); ++i)
            sqlite3_column_text(m_row, i);
    sqlite3_reset(m_row);
}

void PlainSqlite::fullList() {
    sqlite3_step(m_count);
    sqlite3_reset(m_count);
    std::vector<long long> keys;
    while (sqlite3_step(m_firstPage) == SQLITE_ROW)
        keys.push_back(sqlite3_column_int64(m_firstPage, 0));
    sqlite3_reset(m_firstPage);
    if (!keys.empty())
        readRow(keys.front());
}

int PlainSqlite::search(const QString& last, const QString& first, const QString& tele) {
    bindPattern(m_search, 1, last);
    bindPattern(m_search, 2, first);
    bindPattern(m_search, 3, tele);
    std::vector<long long> keys;
    while (sqlite3_step(m_search) == SQLITE_ROW)
        keys.push_back(sqlite3_column_int64(m_search, 0));
    // Without the reset the next search could not bind its patterns.
    sqlite3_reset(m_search);
    if (!keys.empty())
        readRow(keys.front());
    return int(keys.size());
}
