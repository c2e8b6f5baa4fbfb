// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "sqlitepeer.h"

#include "foldedentries.h"

#include "engine/greek.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

// Answers the benchmark's full list and searches with plain SQLite statements, as a measure for
// the engine. The constructor fills a trigram index of the folded fields in a scratch file and
// attaches the phone book beside it, so that a search can find rows in the index and join them to
// the book by rowid for their order. Each search picks a test per criterion, takes the statement
// for that combination from m_search or prepares it, binds the texts, collects the keys and reads
// the first row.
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void run(sqlite3* db, const char* sql) {
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

// The persistent flag tells SQLite that the statement will be kept and run many times, as most of
// those here are. The caller has to finalize it.
sqlite3_stmt* prepared(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return statement;
}

// Both arrays run in the order last name, first name, telephone, as do the criteria and tests; the
// loops over f rely on that.
const char* const indexColumns[] = {"l", "f", "t"};
const char* const bookColumns[] = {"LastName", "FirstName", "Telephone"};

// How a criterion is best tested: an empty one only wants the field not Null (as the engine's
// LIKE), one of three characters or more is looked up in the index (a phrase of trigrams is
// exactly "holds this text"), a shorter one is tested on the folded text.
enum Test { anyText, indexLookup, folded };

Test testFor(const std::string& criterion) {
    if (criterion.empty())
        return anyText;
    // Counts characters and not bytes by skipping UTF-8 continuation bytes. "παπ" has six bytes
    // but three characters and goes to the index; "πα", with four bytes, has two and is tested on
    // the folded text.
    const auto characters = std::count_if(criterion.begin(), criterion.end(),
                                          [](char c) { return (c & 0xC0) != 0x80; });
    return characters >= 3 ? indexLookup : folded;
}

// The GLOB pattern of a criterion: its folded text anywhere in the field.
std::string anywhere(const std::string& criterion) {
    std::string pattern(1, '*');
    pattern += criterion;
    pattern += '*';
    return pattern;
}

// The FTS5 query of the criteria the index looks up: each a phrase of its column.
std::string lookup(const std::array<std::string, 3>& criteria, const std::array<Test, 3>& tests) {
    std::string query;
    for (int f = 0; f < 3; ++f) {
        if (tests[f] != indexLookup)
            continue;
        // Only columns with a long enough criterion take part: "παπ" as last name and "000" as
        // telephone give l : "παπ" AND t : "000".
        query += query.empty() ? "" : " AND ";
        query += std::string(indexColumns[f]) + " : \"";
        // A quote in the criterion is doubled, which is how FTS5 writes one inside a phrase; a
        // single one would end the phrase early.
        for (const char c : criteria[f])
            query += c == '"' ? std::string("\"\"") : std::string(1, c);
        query += '"';
    }
    return query;
}

void fillIndex(sqlite3* db, const QString& book) {
    // One transaction holds all the inserts, since committing each row by itself would be far
    // slower. The index can be case sensitive because the fields and the criteria are both folded
    // beforehand.
    run(db, "CREATE VIRTUAL TABLE ref USING fts5(l, f, t, tokenize='trigram case_sensitive 1');"
            "BEGIN");
    sqlite3_stmt* write = prepared(db, "INSERT INTO ref (rowid, l, f, t) VALUES (?1, ?2, ?3, ?4)");
    forEachFoldedEntry(book, [&](const FoldedEntry& e) {
        // The index row takes the entry's own rowid, which is what searches join on.
        sqlite3_bind_int64(write, 1, e.rowid);
        // Parameters 2 to 4 are bound anew for each entry, Null included, because sqlite3_reset
        // keeps old bindings and a missing field would otherwise get the previous entry's text.
        // SQLITE_STATIC makes no copy, which is enough as the row is stepped before the entry goes
        // away.
        for (int f = 0; f < searchedFields; ++f)
            if (e.fields[f])
                sqlite3_bind_text(write, f + 2, e.fields[f]->data(), int(e.fields[f]->size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_null(write, f + 2);
        check(db, sqlite3_step(write));
        sqlite3_reset(write);
    });
    sqlite3_finalize(write);
    run(db, "COMMIT");
}

// The keys a statement gives, in its order; it is reset for the next run.
std::vector<long long> keysOf(sqlite3_stmt* statement) {
    std::vector<long long> keys;
    while (sqlite3_step(statement) == SQLITE_ROW)
        keys.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_reset(statement);
    return keys;
}

} // namespace

SqlitePeer::SqlitePeer(const QString& book, const QString& scratch) {
    // A scratch file left from an earlier run would already have the table ref, and creating it
    // again would fail.
    QFile::remove(scratch);
    check(m_db, sqlite3_open_v2(scratch.toUtf8().constData(), &m_db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                nullptr));
    // The book's columns sort in the engine's Greek order; SQLite reads no table without it.
    engine::registerGreekCollations(m_db);
    fillIndex(m_db, book);
    sqlite3_stmt* attach = prepared(m_db, "ATTACH ?1 AS book");
    const QByteArray name = book.toUtf8();
    sqlite3_bind_text(attach, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    check(m_db, sqlite3_step(attach));
    sqlite3_finalize(attach);
    run(m_db, "PRAGMA mmap_size=134217728; PRAGMA book.mmap_size=134217728"); // as ours
    m_count = prepared(m_db, "SELECT count(*) FROM book.Directory");
    m_firstPage =
        prepared(m_db, "SELECT rowid FROM book.Directory ORDER BY LastName, rowid LIMIT 64");
    m_row = prepared(m_db, "SELECT * FROM book.Directory WHERE rowid = ?1");
}

SqlitePeer::~SqlitePeer() {
    // Statements go before the connection, as sqlite3_close refuses to close while any remain.
    // Finalizing a null pointer does nothing, so unused places in m_search need no test.
    for (sqlite3_stmt* statement : {m_count, m_firstPage, m_row})
        sqlite3_finalize(statement);
    for (sqlite3_stmt* statement : m_search)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

// Asks for every column as text so that SQLite really fetches the values; stepping alone could
// leave them unread.
void SqlitePeer::readRow(long long key) {
    sqlite3_bind_int64(m_row, 1, key);
    while (sqlite3_step(m_row) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(m_row); ++i)
            sqlite3_column_text(m_row, i);
    sqlite3_reset(m_row);
}

// Does the work of showing a list: the number of entries, the first 64 keys in order and the first
// entry's row.
void SqlitePeer::fullList() {
    sqlite3_step(m_count);
    sqlite3_reset(m_count);
    const std::vector<long long> keys = keysOf(m_firstPage);
    if (!keys.empty())
        readRow(keys.front());
}

sqlite3_stmt* SqlitePeer::searchStatement(const std::array<int, 3>& tests) {
    // Reads the three tests as digits in base 3, giving each of the 27 combinations its own place:
    // lookup, any text, folded is (1 * 3 + 0) * 3 + 2 = 11. Being a reference, it also stores the
    // statement prepared below.
    sqlite3_stmt*& statement = m_search[(tests[0] * 3 + tests[1]) * 3 + tests[2]];
    if (statement)
        return statement;
    QStringList where;
    bool readsIndex = false;
    for (int f = 0; f < 3; ++f) {
        switch (tests[f]) {
        // Needs the book's table alone, so a search with three empty criteria does not join the
        // index at all.
        case anyText:
            where << QStringLiteral("d.%1 IS NOT NULL").arg(QLatin1String(bookColumns[f]));
            break;
        case indexLookup:
            readsIndex = true;
            break;
        case folded: // "+" keeps it from FTS5, which has nothing to look up for it
            where << QStringLiteral("+ref.%1 GLOB ?%2")
                         .arg(QLatin1String(indexColumns[f]))
                         .arg(f + 1);
            readsIndex = true;
            break;
        }
    }
    // One MATCH serves all the looked-up columns. Its parameter is number 4 because 1 to 3 belong
    // to the GLOB patterns of the three fields.
    if (std::count(tests.begin(), tests.end(), indexLookup) > 0)
        where << QStringLiteral("ref MATCH ?4");
    const QString sql =
        QStringLiteral("SELECT d.rowid FROM %1 WHERE %2 ORDER BY d.LastName, d.rowid")
            .arg(readsIndex ? QStringLiteral("ref JOIN book.Directory AS d ON d.rowid = ref.rowid")
                            : QStringLiteral("book.Directory AS d"),
                 where.join(QStringLiteral(" AND ")));
    statement = prepared(m_db, sql.toUtf8().constData());
    return statement;
}

int SqlitePeer::search(const QString& last, const QString& first, const QString& tele) {
    const std::array<std::string, 3> criteria = {foldedUtf8(last), foldedUtf8(first),
                                                 foldedUtf8(tele)};
    std::array<Test, 3> tests;
    std::transform(criteria.begin(), criteria.end(), tests.begin(), testFor);
    sqlite3_stmt* statement = searchStatement({tests[0], tests[1], tests[2]});
    // Binds just the parameters this statement contains. A statement is reused only for the same
    // combination of tests, so each run replaces every text bound by the one before.
    for (int f = 0; f < 3; ++f)
        if (tests[f] == folded) {
            const std::string glob = anywhere(criteria[f]);
            sqlite3_bind_text(statement, f + 1, glob.data(), int(glob.size()), SQLITE_TRANSIENT);
        }
    if (std::count(tests.begin(), tests.end(), indexLookup) > 0) {
        const std::string query = lookup(criteria, tests);
        sqlite3_bind_text(statement, 4, query.data(), int(query.size()), SQLITE_TRANSIENT);
    }
    // All keys are fetched before the first row is read, so the time covers the complete ordered
    // result and its size is the count returned.
    const std::vector<long long> keys = keysOf(statement);
    if (!keys.empty())
        readRow(keys.front());
    return int(keys.size());
}
