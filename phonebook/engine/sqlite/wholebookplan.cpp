// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plans.h"

#include "connection.h"
#include "ordermap.h"
#include "storedorder.h"

#include <algorithm>

namespace engine {

namespace {

// The keys left out are stepped over here rather than by an OFFSET, so that the ones every
// `every` positions can be kept on the way.
std::vector<OrderedKey> readPage(PlanQuery& plan, const OrderedKey* from, bool backward,
                                 qsizetype skip, qsizetype limit, qsizetype every,
                                 std::vector<OrderedKey>& passed) {
    Statement page = plan.connection.prepareQuery(plan.pageSql[from != nullptr][backward]);
    page.bindNamed(QStringLiteral("zd_last"), plan.lastKey);
    page.bindNamed(QStringLiteral("zd_limit"), qlonglong(skip + limit));
    if (from) {
        page.bindNamed(QStringLiteral("zd_order"), from->order);
        page.bindNamed(QStringLiteral("zd_from"), from->rowid);
    }
    std::vector<OrderedKey> keys;
    for (qsizetype stepped = 0; page.next(); ++stepped) {
        if (stepped >= skip)
            keys.push_back({page.integer(0), page.value(1)});
        else if (every > 0 && (stepped + 1) % every == 0)
            passed.push_back({page.integer(0), page.value(1)});
    }
    return keys;
}

// The rows a search whose patterns match anything keeps, from the Null flags of the order map
// when it is in step and knows every field tested: counting them in the table reads every row.
std::optional<qint64> rowsWithoutNull(PlanQuery& plan) {
    if (plan.pageFilter.isEmpty() || plan.connection.inWriteTransaction())
        return std::nullopt; // uncommitted changes are not in the map's counter yet
    const OrderMap* map = plan.orderMap();
    if (!map || !std::all_of(plan.notNull.begin(), plan.notNull.end(),
                             [&](const QString& field) { return map->knowsNulls(field); }))
        return std::nullopt;
    return qint64(map->rowsWithoutNull(plan.notNull));
}

// The rows of the whole set, inside a read transaction: as the stored order counted them when
// it is in step with the file; else a bare count(*), which counts the pages of the smallest
// index without reading rows (a book not in the system's cache waits for those pages).
qint64 rowCount(PlanQuery& plan) {
    const QString table = quoteIdentifier(plan.query.table);
    if (plan.pageFilter.isEmpty())
        if (const std::optional<qint64> stored = storedRowCount(plan.connection, plan.query.table))
            return *stored;
    if (const std::optional<qint64> counted = rowsWithoutNull(plan))
        return *counted;
    Statement count = plan.connection.prepare(
        plan.pageFilter.isEmpty()
            ? QStringLiteral("SELECT count(*) FROM %1").arg(table)
            : QStringLiteral("SELECT count(*) FROM %1 WHERE 1%2").arg(table, plan.pageFilter));
    count.next();
    return count.integer(0);
}

// The key at a position of the whole table's order, from the order map, while the file is as
// it was when its `rows` rows were counted (at change counter `counter`).
std::optional<OrderedKey> locate(PlanQuery& plan, qsizetype position, qint64 rows, qint64 counter) {
    std::optional<OrderedKey> key;
    Connection& connection = plan.connection;
    if (connection.inWriteTransaction())
        return key; // its changes are not in the counter yet
    connection.atomically([&] {
        if (connection.fileChangeCounter() != counter)
            return;
        const OrderMap* map = plan.orderMap();
        if (!map || qint64(map->size()) != rows || position >= rows)
            return;
        const qint64 rowid = map->rowidAt(size_t(position));
        Statement order = connection.prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                .arg(quoteIdentifier(map->column()), quoteIdentifier(plan.query.table)));
        order.bind(1, rowid);
        if (order.next())
            key = OrderedKey{rowid, order.value(0)};
    });
    return key;
}

} // namespace

KeyPages wholeBookKeys(PlanQuery& plan) {
    Connection& connection = plan.connection;
    KeyPages keys;
    // The count and the last key from one reading of the file.
    connection.atomically([&] {
        Statement last = connection.prepare(
            QStringLiteral("SELECT max(rowid) FROM %1").arg(quoteIdentifier(plan.query.table)));
        last.next();
        plan.lastKey = last.integer(0);
        last.reset();
        const qint64 rows = rowCount(plan);
        keys = KeyPages(
            [&plan](const OrderedKey* from, bool backward, qsizetype skip, qsizetype limit,
                    qsizetype every, std::vector<OrderedKey>& passed) {
                return readPage(plan, from, backward, skip, limit, every, passed);
            },
            rows);
        if (plan.pageFilter.isEmpty())
            keys.setLocator(
                [&plan, rows, counter = connection.fileChangeCounter()](qsizetype position) {
                    return locate(plan, position, rows, counter);
                });
    });
    return keys;
}

// Counts the keys before it in the order.
std::optional<qsizetype> placeInWholeBook(PlanQuery& plan, qint64 key) {
    if (plan.pageSql[0][0].isEmpty())
        return std::nullopt;
    const QString table = quoteIdentifier(plan.query.table);
    Statement before = plan.connection.prepare(
        QStringLiteral("SELECT count(*) FROM %1 WHERE %1.rowid <= :zd_last AND (%2, %1.rowid) "
                       "< ((SELECT %2 FROM %1 WHERE %1.rowid = :zd_key), :zd_key)")
            .arg(table, quoteIdentifier(plan.query.orderColumn)));
    before.bindNamed(QStringLiteral("zd_last"), plan.lastKey);
    before.bindNamed(QStringLiteral("zd_key"), key);
    before.next();
    const qsizetype position = before.integer(0);
    before.reset();
    return position;
}

} // namespace engine
