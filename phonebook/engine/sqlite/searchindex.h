// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Connection;
struct Translation;

// The search index: for the table that the stored queries test with LIKE, the folded text
// (fold.h) of every field they test, in an FTS5 table of trigrams. A search looks up the rows
// that hold every run of three or more plain characters of its patterns and tests only
// those with the real LIKE, so its results are exactly those of a full scan.
//
// It lives in engine tables (searchIndexTables()) that TableDefs does not list, and is kept
// in step by the engine itself in the transaction of every write: a file is data only, with
// no triggers. A marker in zd_properties holds the file's change counter (Connection::
// fileChangeCounter) as the engine's last commit left it, under the seal of this user's engine
// (originseal.h); a write by any other program raises the counter without the marker, and an
// index made by anyone else has no seal that holds: it is rebuilt (or, in a file that may not
// be written, not used) before the next search. A file in write-ahead mode, whose commits
// leave the counter alone, is always scanned. So sealed, the index is taken at its word where
// its rows are exactly a pattern's (indexFindsExactly); elsewhere what it names is tested.

// zd_search and the shadow tables FTS5 keeps for it, by exact name.
const QStringList& searchIndexTables();

// Inside a change of the file's structure: the index of the table the stored queries test
// with LIKE is made, or made again when they test other fields.
void keepSearchIndex(Connection& connection, const QString& table);

// Before a search of `table`: whether its index exists and is in step with the file. A stale
// or missing index of a file that may be written is built first, in one transaction, telling
// `progress` how far it is.
using IndexProgress = std::function<void(qint64 done, qint64 total)>;
bool searchIndexReady(Connection& connection, const QString& table,
                      const IndexProgress& progress = {});
// The same for every table the stored queries search, when a file is opened for writing.
void prepareSearchIndex(Connection& connection, const IndexProgress& progress);
// Whether it is in step now, without building (inside the search's reading of the file).
bool searchIndexInStep(Connection& connection, const QString& table);

// The write path, inside the write's transaction: indexedRow before a row of `table`
// changes or goes, reindexRow after the write, with what indexedRow gave (nothing for a new
// row). reindexRow notes the transaction in the marker; noteWrite does the marking alone, for
// any other write. A failure of reindexRow leaves the index marked stale.
struct IndexedRow {
    std::vector<QByteArray> folded; // empty: not indexed
};
IndexedRow indexedRow(Connection& connection, const QString& table, qint64 rowid);
// A new row's entry made from the texts written into it (each written field's UTF-8, a Null
// one empty) instead of reading the row back: nullopt when they cannot tell it (a field the
// index holds was not written, or its column may store a text otherwise). reindexRow takes it
// as `written`; without it, it reads the row.
using WrittenTexts = QList<std::pair<QString, QByteArray>>;
std::optional<IndexedRow> writtenRow(Connection& connection, const QString& table,
                                     const WrittenTexts& texts);
void reindexRow(Connection& connection, const QString& table, qint64 rowid,
                const IndexedRow& before, const std::optional<IndexedRow>& written = {});
void noteWrite(Connection& connection);

// Whether the index narrows a search for `pattern`: it holds a run that the index can look up.
bool indexNarrows(const QString& pattern);

// Whether the rows the index names for `pattern` are exactly the values it matches: a
// "*text*" pattern of three characters or more that the index looks up as it stands. (A row
// whose field is Null matches no pattern and is named by none.)
bool indexFindsExactly(const QString& pattern);

// The rows of `table` that may match every (field, pattern) pair, in no order; nullopt when
// the patterns hold no run the index can look up (a scan is needed then).
std::optional<std::vector<qint64>>
searchCandidates(Connection& connection, const QString& table,
                 const QList<std::pair<QString, QString>>& fieldPatterns);

// The same for groups: the rows that may match, in every group, one of its (field, pattern)
// pairs; a group with a pair the index cannot look up narrows nothing, and nullopt when no
// group narrows.
using FieldPatterns = QList<std::pair<QString, QString>>;
std::optional<std::vector<qint64>> groupedSearchCandidates(Connection& connection,
                                                           const QString& table,
                                                           const QList<FieldPatterns>& groups);

} // namespace engine
