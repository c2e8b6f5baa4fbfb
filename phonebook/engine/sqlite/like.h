// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

struct sqlite3;

namespace engine {

class Connection;

// Puts the engine's LIKE (pattern.h) in place of SQLite's on the connection: like(pattern,
// value) and its three-argument form. A malformed pattern becomes the connection's pending
// error, which the failed statement reports; with no connection (another program's, through
// the loadable extension) the statement's error says it.
void registerLike(sqlite3* db, Connection* connection);

} // namespace engine
