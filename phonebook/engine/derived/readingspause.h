// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

class Connection;

// A write of the engine's own, from before its transaction to after its commit. A reading
// ahead (the order, the rows' letters) holds a read transaction on a connection of its own
// for as long as it reads, and a commit waits for every reader of the file to end: so the
// readings are settled first, a finished one taken into the connection's order map, one still
// under way stopped, and what was stopped starts again once the pause ends, as does the map a
// load of many rows dropped. A save never waits on the engine's own reader.
class ReadingsPause {
public:
    explicit ReadingsPause(Connection& connection);
    ~ReadingsPause();
    ReadingsPause(const ReadingsPause&) = delete;
    ReadingsPause& operator=(const ReadingsPause&) = delete;

private:
    Connection& m_connection;
    QString m_table; // of the order whose reading was stopped; empty when none was
    QString m_column;
    bool m_onlyIfDropped = false; // nothing was stopped: the map held is read again if dropped
};

} // namespace engine
