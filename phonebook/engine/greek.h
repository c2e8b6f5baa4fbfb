// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

struct sqlite3;

namespace engine {

// The Greek collating order, from ICU's Greek tailoring (Greek before Latin).
//
// "greek" orders text: letter case is ignored and accented letters sit beside their plain
// letters (a secondary difference); texts that are equal so far are ordered by case and then
// by their bytes, so different texts never tie and an ORDER BY is the same on every run.
//
// "greek_key" is the equality of unique indexes: it ignores letter case (and final sigma
// against sigma) but not accents, so "ABC-1" and "abc-1" are the same telephone number while
// "Ά" and "Α" are not.
inline const QString greekCollation = QStringLiteral("greek");
inline const QString greekKeyCollation = QStringLiteral("greek_key");

// Starts making, in a thread, what the first comparison in the process would wait for (the
// ranks and ICU's data, about ten milliseconds): a session's first write compares in its
// indexes, and finds them made. Once a process; the process waits for it as it ends.
void prepareGreekOrder();

// Needed on every connection: once an index uses a collation, SQLite reads no table of the
// file without it. Other programs that read a phone book with SQLite call this too.
void registerGreekCollations(sqlite3* db);

// The "greek" order of two UTF-8 texts, as the collation compares them: negative, 0 or
// positive.
int compareGreekOrder(std::string_view text1, std::string_view text2);

// Changes when a new ICU orders text differently; indexes built under another version are
// rebuilt. A phone book records the version its indexes follow under this property name.
QString greekCollatorVersion();
inline const QString collatorVersionProperty = QStringLiteral("CollatorVersion");

} // namespace engine
