// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plans.h"

#include "connection.h"
#include "ordermap.h"
#include "parallelscan.h"
#include "textorder.h"

#include <span>

namespace engine {

namespace {

// The start of the result, for a set that holds only its first rows: the rows named, in the
// order of the order map, tested a stretch at a time (from twice the rows wanted, each twice
// the one before) until enough of them match. The stretches follow one another in the order,
// so their rows do too. Nullopt when no map gives the order.
std::optional<KeyPages> firstTestedKeys(PlanQuery& plan, const std::vector<qint64>& found) {
    const OrderMap* map = plan.orderMap();
    if (!map)
        return std::nullopt;
    const std::vector<qint64> ordered = map->ordered(found);
    std::vector<qint64> keys;
    size_t stretch = std::max(size_t(plan.firstRows) * 2, size_t(64));
    for (size_t first = 0; first < ordered.size() && qsizetype(keys.size()) < plan.firstRows;
         first += stretch, stretch *= 2) {
        const std::vector<qint64> tested = plan.scannedKeys(
            plan.candidateSql, jsonRowids(std::span(ordered).subspan(
                                   first, std::min(stretch, ordered.size() - first))));
        keys.insert(keys.end(), tested.begin(), tested.end());
    }
    return KeyPages(std::move(keys));
}

// Many rows named, tested by threads at once and put in order by the order map; nullopt when
// no map gives the order yet or the threads cannot read (parallelscan.h).
std::optional<KeyPages> testedInParallel(PlanQuery& plan, const std::vector<qint64>& found) {
    const OrderMap* map = plan.orderMap();
    const std::optional<std::vector<qint64>> rows =
        map ? testInParallel(plan.connection, plan.query.table, plan.query.where, plan.parameters,
                             found)
            : std::nullopt;
    if (!rows)
        return std::nullopt;
    return KeyPages(map->ordered(*rows));
}

KeyPages groupedKeys(PlanQuery& plan, const QString& candidates) {
    TextOrder order;
    Statement statement = plan.connection.prepareQuery(plan.groupedSql);
    plan.bindTo(statement, candidates);
    while (statement.next())
        order.add(statement.integer(0),
                  statement.value(1).isNull() ? std::nullopt : std::optional(statement.utf8(1)));
    return KeyPages(order.keys());
}

} // namespace

KeyPages testedCandidateKeys(PlanQuery& plan, const std::vector<qint64>& found) {
    if (std::optional<KeyPages> first =
            plan.firstRows > 0 ? firstTestedKeys(plan, found) : std::nullopt)
        return std::move(*first);
    if (std::optional<KeyPages> tested = testedInParallel(plan, found))
        return std::move(*tested);
    const QString list = jsonRowids(found);
    if (plan.groupedSql.isEmpty())
        return KeyPages(plan.scannedKeys(plan.candidateSql, list));
    return groupedKeys(plan, list);
}

} // namespace engine
