// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

class Connection;

// Whether a table of the file is plain data, as every table the engine makes is: an ordinary
// table with a row key, no column computed from others or named like the row key, no field
// default, no index on an expression or over part of the rows. A file made elsewhere may hold
// any of these, and each would run code of the file or mislead the engine on every read or
// write.
bool holdsDataOnly(Connection& connection, const QString& table);

// 3343 unless "rowid" reaches the table's row key: a table without one, or with a column of
// that name, would send a write to other rows or to none.
void requireRowKey(Connection& connection, const QString& table);

} // namespace engine
