#pragma once

#include "errors.h"

struct sqlite3;

namespace engine {

// Leaves `record` as the engine's most recent error record and throws it.
[[noreturn]] void fail(int number, const QString& description);

// What the engine says about a failed SQLite call. `subject` names the file or the object
// the call worked on, so that every description says what it concerns.
[[noreturn]] void failSqlite(sqlite3* db, int resultCode, const QString& subject);

// The refusals of a field's rules; `field` is "Table.Field".
[[noreturn]] void failRequired(const QString& field);
[[noreturn]] void failZeroLength(const QString& field);
[[noreturn]] void failTooLong(const QString& field);

} // namespace engine
