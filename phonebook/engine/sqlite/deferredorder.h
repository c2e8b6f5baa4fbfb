// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

class Connection;

// A load of many rows in one transaction of the caller puts each row's entry of the table's
// order indexes (catalog.h) at a random place in them, and they soon outgrow the page cache.
// Once the load has added most of a table's rows, it drops them, and the commit makes them
// again from the whole table, sorted, which costs a fraction of that. A rollback brings back
// the ones it dropped.
class DeferredOrder {
public:
    // The rows a load adds before it drops them: a load of 100,000 entries into a new book,
    // whose indexes stay in the cache, is no faster with them left to the commit.
    static constexpr qint64 deferredFrom = 200'000;

    // After a row is added to `table` inside the caller's transaction.
    void rowAdded(Connection& connection, const QString& table);
    // Before the transaction commits: the indexes it dropped are made again.
    void restore(Connection& connection);
    // Once the transaction has ended.
    void forget() { *this = {}; }

private:
    QString m_table;
    qint64 m_added = 0;
    bool m_decided = false; // whether this load drops the indexes has been decided
    bool m_dropped = false;
};

} // namespace engine
