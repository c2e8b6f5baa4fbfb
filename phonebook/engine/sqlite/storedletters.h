// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "rowletters.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <vector>

namespace engine {

class Connection;
class OrderMap;

// The rows' letters (rowletters.h) kept in the file beside its stored order (storedorder.h), so
// that a large book finds them at hand when it is opened again instead of reading every row
// for them. They live in zd_properties: a heading (the change counter they hold at, the table,
// the number of rowids, the letter fields) and eight bytes a rowid in pieces. They hold only
// while the file's change counter is the heading's. The file may come from anyone: what is read
// back must cover every row of the table and be no larger than what the file holds. (Letters
// that a file states wrongly can only hide its own rows from a short search of it.)

// Whether the stored letters of `table`'s `fields` are in step with the file.
bool storedLettersInStep(Connection& connection, const QString& table, const QStringList& fields);

// The stored letters, by rowid, inside the caller's read transaction; nullopt when there are
// none in step with the file, they do not cover the table's rows, or `stop` is set meanwhile.
std::optional<std::vector<Letters>> readStoredLetters(Connection& connection, const QString& table,
                                                      const QStringList& fields,
                                                      const std::atomic<bool>* stop = nullptr);

// Inside the caller's write transaction: the map's letters, in step with the file, are stored in
// place of what was stored before.
void storeLetters(Connection& connection, const OrderMap& map);

} // namespace engine
