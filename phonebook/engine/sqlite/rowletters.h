// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

class Connection;

// Which letters and digits a row holds: one bit for each of the Latin letters, the digits and
// the Greek letters (sixty in all) that the folded text (fold.h) of any of its letter fields
// holds. A search whose words are too short for the search index finds its rows by them: a
// word of one such character is held by exactly the rows with its bit, a longer one by at most
// the rows with the bits of all its characters.
using Letters = std::uint64_t;

// The bits of a field's UTF-8 text, folded as LIKE folds it.
Letters lettersOfText(std::string_view utf8);

// What a value must hold to match a LIKE pattern (its text as given): the bits of the plain
// characters of the pattern; `exact` when holding them is also enough (a "*c*" pattern of one
// character with a bit). Nullopt for a malformed pattern.
struct LetterNeed {
    Letters letters = 0;
    bool exact = false;
};
std::optional<LetterNeed> letterNeed(const QString& pattern);

// The letters of `fields` of every row of `table`, by rowid, inside the caller's read
// transaction; nullopt when `stop` is set meanwhile.
std::optional<std::vector<Letters>> readRowLetters(Connection& connection, const QString& table,
                                                   const QStringList& fields,
                                                   const std::atomic<bool>* stop = nullptr);

// What a scan asks of each row before its condition is tested: zd_has_letters(test, rowid) is
// false for a row known to lack some of `letters` (by rowid in `byRowid`), which spares the
// condition's work on it. The test reaches SQL as a pointer bound to the statement (never from
// a query's text, where the function finds none and answers true).
struct LetterTest {
    const std::vector<Letters>* byRowid = nullptr;
    Letters letters = 0;
};
inline constexpr const char* letterTestType = "zd_letter_test";
void registerLetterTest(sqlite3* db);

} // namespace engine
