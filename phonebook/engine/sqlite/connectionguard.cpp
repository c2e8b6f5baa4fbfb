// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "connectionguard.h"

#include <sqlite3.h>

namespace engine {

namespace {

// SQLite calls the progress handler every this many virtual-machine steps.
constexpr int stepsPerTick = 1000;
// Reading every key of a million-entry book through a search takes up to sixteen million
// steps; a run may do six times more, or last ten seconds, before it is stopped. (Rebuilding
// the indexes of a million entries after a new ICU takes about four seconds.)
constexpr qint64 ticksPerRun = 100'000;
constexpr qint64 runTimeMs = 10'000;

// The largest entry is eight fields of at most 255 characters; nothing the engine reads or
// builds comes near these.
constexpr struct {
    int id;
    int value;
} limits[] = {
    {SQLITE_LIMIT_LENGTH, 1'000'000},
    {SQLITE_LIMIT_SQL_LENGTH, 100'000},
    {SQLITE_LIMIT_COLUMN, 100},
    {SQLITE_LIMIT_EXPR_DEPTH, 100},
    {SQLITE_LIMIT_COMPOUND_SELECT, 10},
    {SQLITE_LIMIT_VDBE_OP, 100'000},
    {SQLITE_LIMIT_FUNCTION_ARG, 16},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 1000},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 250},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
    {SQLITE_LIMIT_WORKER_THREADS, 0},
};

} // namespace

void ConnectionGuard::install(sqlite3* db) {
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
                             SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION})
        sqlite3_db_config(db, option, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const auto& limit : limits)
        sqlite3_limit(db, limit.id, limit.value);
    sqlite3_progress_handler(db, stepsPerTick, checkWork, this);
    startRun();
}

void ConnectionGuard::startRun() {
    if (m_held)
        return;
    m_ticks = 0;
    m_runTime.start();
}

void ConnectionGuard::holdRun(bool held) {
    m_held = false;
    if (held)
        startRun();
    m_held = held;
}

int ConnectionGuard::checkWork(void* guard) noexcept {
    auto* self = static_cast<ConnectionGuard*>(guard);
    const bool overTime = self->m_clockBound && self->m_runTime.hasExpired(runTimeMs);
    return ++self->m_ticks > ticksPerRun || overTime ? 1 : 0;
}

} // namespace engine
