// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookstates.h"

#include "benchbook.h"

#include "engine/greek.h"
#include "engine/sqlite/like.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Keeps snapshots of a book beside it and makes each session's book from one of them. The caller
// takes each snapshot while the book is in that state, before prepare is asked for it. The
// destructor removes the snapshots and the session book but leaves the book itself.
QString afterBulkLoad(const QString& book) {
    return book + QStringLiteral(".bulk");
}

QString stored(const QString& book) {
    return book + QStringLiteral(".stored");
}

QString session(const QString& book) {
    return book + QStringLiteral(".session.zdx");
}

// Another program's write: one entry rewritten through plain SQLite with the collations and
// LIKE the extension registers.
void writeAsAnotherProgram(const QString& book) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(book.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        // Registrations belong to one connection, so they are made on this one before its UPDATE
        // runs.
        engine::registerGreekCollations(db);
        engine::registerLike(db, nullptr);
        // FirstName is set to itself: the entries stay the same, yet SQLite still writes the row.
        rc = sqlite3_exec(db,
                          "UPDATE Directory SET FirstName = FirstName WHERE rowid = (SELECT "
                          "min(rowid) FROM Directory)",
                          nullptr, nullptr, nullptr);
    }
    // Closed after a failed open too, as SQLite usually hands out a handle even then; closing null
    // does nothing.
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("another program's write failed");
}

} // namespace

const char* describe(BookState state) {
    switch (state) {
    case BookState::Stored:
        return "stored (closed cleanly by the program)";
    case BookState::AfterBulkLoad:
        return "fresh (straight after the bulk load)";
    case BookState::AfterOtherWrite:
        return "fresh (after another program's write)";
    }
    return "";
}

BookStates::BookStates(const QString& book) : m_book(book) {}

BookStates::~BookStates() {
    // Removing a file that was never made just returns false, so unused states need no check.
    for (const QString& file : {afterBulkLoad(m_book), stored(m_book), session(m_book)})
        QFile::remove(file);
}

void BookStates::keepAfterBulkLoad() {
    copyFile(m_book, afterBulkLoad(m_book));
}

void BookStates::keepStored() {
    copyFile(m_book, stored(m_book));
}

QString BookStates::sessionBook() const {
    return session(m_book);
}

QString BookStates::prepare(BookState state) const {
    const QString book = session(m_book);
    // AfterOtherWrite starts from the stored copy, so there is something kept for the write to
    // make stale.
    copyFile(state == BookState::AfterBulkLoad ? afterBulkLoad(m_book) : stored(m_book), book);
    if (state == BookState::AfterOtherWrite)
        writeAsAnotherProgram(book);
    return book;
}
