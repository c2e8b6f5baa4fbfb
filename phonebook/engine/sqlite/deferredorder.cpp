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
    qint64 rows = 0;
    {
        Statement count = connection.prepare(
            QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)));
        count.next();
        rows = count.integer(0);
    } // reset: a statement still reading the table would hold the drop off
    if (rows > 2 * m_added)
        return;
    dropOrderIndexes(connection, table);
    m_dropped = true;
}

void DeferredOrder::restore(Connection& connection) {
    // Any load, not only one that dropped the indexes: a book's first load (an import into a
    // new book) had no order read before it, and the close keeps the one read after it.
    if (!m_table.isEmpty())
        connection.derived().noteLoaded(m_table);
    if (!m_dropped)
        return;
    // The sort's runs take the size of the small cache (Connection::upkeep), not the bulk
    // load's; the commit that follows ends the bulk load anyway.
    connection.setBulkLoad(false);
    // A sort of the whole table: as long as the table is big, not cut short by the clock.
    connection.upkeep([&] { keepOrderIndexes(connection, m_table); });
    m_dropped = false;
}

} // namespace engine
