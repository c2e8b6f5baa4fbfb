// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>

struct sqlite3;

namespace engine {

// What a file from anyone may make SQLite do on one connection. Its triggers and views never
// run, its schema is not trusted with functions that have side effects and cannot be written
// to directly, texts and statements are bounded in size, and one run of a statement is
// stopped once it has done far more work than anything on a phone book needs.
class ConnectionGuard {
public:
    void install(sqlite3* db);
    // A statement starts a run: it gets the whole budget of work. A run over budget fails
    // with SQLITE_INTERRUPT.
    void startRun();
    // The engine's own upkeep of a file (rebuilding its indexes) takes as long as the file is
    // big: only the budget of steps bounds it, not the clock.
    void setClockBound(bool bound) { m_clockBound = bound; }
    // Many statements that make one run between them (one thread's share of a scan): the
    // budget starts when it is held and is not renewed by each statement.
    void holdRun(bool held);

private:
    static int checkWork(void* guard) noexcept;

    qint64 m_ticks = 0;
    QElapsedTimer m_runTime;
    bool m_clockBound = true;
    bool m_held = false;
};

} // namespace engine
