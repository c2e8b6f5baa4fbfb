// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "readingspause.h"

#include "connection.h"
#include "ordermap.h"
#include "rowlettersreading.h"

namespace engine {

ReadingsPause::ReadingsPause(Connection& connection) : m_connection(connection) {
    adoptReadAhead(connection);
    const bool lettersUnread = connection.derived().rowLettersReading() != nullptr;
    settleRowLettersReading(connection);
    const std::shared_ptr<OrderMap>& held = connection.derived().orderMap();
    if (std::shared_ptr<OrderMapReading>& reading = connection.derived().orderMapReading()) {
        m_table = reading->table;
        m_column = reading->column;
        reading.reset();
    } else if (held) {
        m_table = held->table();
        m_column = held->column();
        // A map still waiting for the letters that were stopped is read again whole.
        m_onlyIfDropped = !lettersUnread || held->hasLetters();
    }
}

ReadingsPause::~ReadingsPause() {
    const QString loaded = m_connection.derived().takeLoaded();
    if (m_table.isEmpty() && loaded.isEmpty())
        return;
    try {
        if (m_table.isEmpty())
            readOrderAheadAfterLoad(m_connection, loaded);
        else if (m_onlyIfDropped)
            readDroppedOrderAhead(m_connection, m_table, m_column);
        else
            readOrderAhead(m_connection, m_table, m_column);
    } catch (const std::exception&) {
        // Read when a search wants it, where a failure reaches the user.
    }
}

} // namespace engine
