// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The states a phone book is met in when a session starts. Stored: closed cleanly by the
// program, with what the engine keeps for the next opening. Fresh: straight after a bulk
// load made as the program's import makes it, never opened since; or after another program's
// write (through plain SQLite with the extension's collations), which leaves what was kept
// stale.
enum class BookState { Stored, AfterBulkLoad, AfterOtherWrite };
inline constexpr BookState bookStates[] = {BookState::Stored, BookState::AfterBulkLoad,
                                           BookState::AfterOtherWrite};
const char* describe(BookState state);

// Copies of one book in each state, kept beside it, from which a session's book is made
// afresh before each run (a session changes the state it finds).
class BookStates {
public:
    explicit BookStates(const QString& book);
    ~BookStates();
    BookStates(const BookStates&) = delete;
    BookStates& operator=(const BookStates&) = delete;

    void keepAfterBulkLoad();
    void keepStored();
    // The book for one session, made in `state`: sessionBook(), made afresh each time.
    QString prepare(BookState state) const;
    QString sessionBook() const;

private:
    QString m_book;
};
