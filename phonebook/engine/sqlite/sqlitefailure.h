// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct sqlite3;

namespace engine {

// What the engine says about a failed SQLite call. `subject` names the file or the object
// the call worked on, so that every description says what it concerns.
[[noreturn]] void failSqlite(sqlite3* db, int resultCode, const QString& subject);

} // namespace engine
