// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Connection;
struct LetterTest;

// The rowids of the rows of `table` meeting `where` (the condition of a translated query, with
// its parameters), read by several read-only connections at once, each over its own range of
// rowids; in no order. A failure of any of them is raised here as the scan on `connection`
// alone would raise it. nullopt when it is not worth it or cannot be done safely, and the
// caller then scans alone: outside a read transaction of `connection` (only one keeps the file
// as it is for every reader), with a write of its own open (the other connections do not see
// it), in write-ahead mode (there readers do not hold writers off), on a connection that holds
// the file exclusively, for a small table, for a condition that an index narrows (the scan
// alone reads only those rows), or when another process is about to commit.
// With `test`, a row it knows to lack the letters asked (rowletters.h) is passed over before the
// condition is tested on it.
std::optional<std::vector<qint64>> scanInParallel(Connection& connection, const QString& table,
                                                  const QString& where,
                                                  const QHash<QString, QVariant>& parameters,
                                                  const LetterTest* test = nullptr);

// A row a scan found, with the text of one of its fields (none: Null).
struct FoundRow {
    qint64 rowid;
    std::optional<std::string> text;
};

// The same, each row with its value of the text field `field`, for putting them in that
// field's order without the order map.
std::optional<std::vector<FoundRow>>
scanInParallelWithText(Connection& connection, const QString& table, const QString& where,
                       const QHash<QString, QVariant>& parameters, const QString& field);

// The same for the rows among `rows` (rowids, from the search index) that meet `where`, each
// connection testing a share of them; nullopt for fewer than ten thousand rows and in the
// cases above.
std::optional<std::vector<qint64>> testInParallel(Connection& connection, const QString& table,
                                                  const QString& where,
                                                  const QHash<QString, QVariant>& parameters,
                                                  const std::vector<qint64>& rows);

} // namespace engine
