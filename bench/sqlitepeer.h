// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>

struct sqlite3;
struct sqlite3_stmt;

// The peer a search is compared with: SQLite doing the engine's work its own best way, on one
// connection with statements prepared once. Beside the book (attached) stands an FTS5
// trigram index of the three folded fields in a scratch file; a search asks it with GLOB,
// through the index for each criterion of three characters or more and on the folded text
// for the others, and gives the keys in the book's order, their count and the first row.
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
    // The search statement whose index lookups are the fields of the bits set.
    sqlite3_stmt* searchNarrowedBy(unsigned fields);
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_count = nullptr;
    sqlite3_stmt* m_firstPage = nullptr;
    std::array<sqlite3_stmt*, 8> m_search{};
    sqlite3_stmt* m_row = nullptr;
};
