// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>

struct sqlite3;
struct sqlite3_stmt;

// The peer a search is compared with: SQLite doing the engine's work its own best way, on one
// connection with statements prepared once. Beside the book (attached) stands an FTS5
// trigram index of the three folded fields in a scratch file: a search looks up each
// criterion of three characters or more in it, tests a shorter one on the folded text with
// GLOB, and gives the keys in the book's order, their count and the first row.
class SqlitePeer {
public:
    SqlitePeer(const QString& book, const QString& scratch);
    ~SqlitePeer();
    SqlitePeer(const SqlitePeer&) = delete;
    SqlitePeer& operator=(const SqlitePeer&) = delete;

    // The full list as the engine opens it: the count, the first page of keys in order, the
    // first row.
    void fullList();
    // The number found.
    int search(const QString& last, const QString& first, const QString& tele);

private:
    void readRow(long long key);
    // The search statement for the way each field is tested, prepared on first use.
    sqlite3_stmt* searchStatement(const std::array<int, 3>& tests);
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_count = nullptr;
    sqlite3_stmt* m_firstPage = nullptr;
    std::array<sqlite3_stmt*, 27> m_search{};
    sqlite3_stmt* m_row = nullptr;
};
