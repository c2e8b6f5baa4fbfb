// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// The comparator: plain SQLite on the same file doing the engine's work, with one connection
// and statements prepared once. Its built-in LIKE folds ASCII letters only, so for Greek
// criteria it finds fewer entries than ours.
class PlainSqlite {
public:
    explicit PlainSqlite(const QString& file);
    ~PlainSqlite();
    PlainSqlite(const PlainSqlite&) = delete;
    PlainSqlite& operator=(const PlainSqlite&) = delete;

    // The full list as the engine opens it: the count, the first page of keys in order, the
    // first row.
    void fullList();
    // The keys of the search in order and the first row; the number found.
    int search(const QString& last, const QString& first, const QString& tele);

private:
    void readRow(long long key);
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_count = nullptr;
    sqlite3_stmt* m_firstPage = nullptr;
    sqlite3_stmt* m_search = nullptr;
    sqlite3_stmt* m_row = nullptr;
};
