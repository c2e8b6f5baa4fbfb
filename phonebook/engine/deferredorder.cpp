// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "deferredorder.h"

#include "catalog.h"
#include "connection.h"
#include "dialect.h"

namespace engine {

void DeferredOrder::rowAdded(Connection& connection, const QString& table) {
    if (m_decided)
        return;
    if (m_table.compare(table, Qt::CaseInsensitive) != 0) {
        m_table = table;
        m_added = 0;
    }
    if (++m_added < deferredFrom)
        return;
    m_decided = true;
    // Only when the load has added at least half of the table's rows: making again the indexes
    // of a large table for a few more rows would cost more than it saves.
    Statement count =
        connection.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)));
    count.next();
    if (count.integer(0) > 2 * m_added)
        return;
    count.reset();
    dropOrderIndexes(connection, table);
    m_dropped = true;
}

void DeferredOrder::restore(Connection& connection) {
    if (!m_dropped)
        return;
    // The sort goes to a temporary file in runs of a small cache's size: with temporary files
    // in memory, SQLite would hold every row of the table in memory at once, beside the cache.
    const auto sortOnDisk = [&](bool on) {
        connection.exec(on ? QStringLiteral("PRAGMA temp_store=FILE")
                           : QStringLiteral("PRAGMA temp_store=MEMORY"));
        connection.setBulkLoad(!on);
    };
    sortOnDisk(true);
    try {
        // A sort of the whole table: as long as the table is big, not cut short by the clock.
        connection.upkeep([&] { keepOrderIndexes(connection, m_table); });
    } catch (...) {
        sortOnDisk(false);
        throw;
    }
    sortOnDisk(false);
    m_dropped = false;
}

} // namespace engine
