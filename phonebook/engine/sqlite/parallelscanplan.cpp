// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plans.h"

#include "ordermap.h"
#include "parallelscan.h"
#include "textorder.h"

namespace engine {

namespace {

// Put in the query's order by the order map; until the map is read, by the text of its order
// field, which the threads read with the rows. Nullopt when the threads cannot read.
std::optional<KeyPages> scannedInParallel(PlanQuery& plan) {
    const Translation& query = plan.query;
    if (const OrderMap* map = plan.orderMap()) {
        // The rows the letters tell to lack some of those asked are passed over.
        std::optional<LetterTest> test;
        if (const std::optional<LetterNeed> need = query.condition.isLikes() && map->hasLetters()
                                                       ? conditionLetters(plan, map->letterFields())
                                                       : std::nullopt)
            test = LetterTest{&map->letters(), need->letters};
        const std::optional<std::vector<qint64>> found = scanInParallel(
            plan.connection, query.table, query.where, plan.parameters, test ? &*test : nullptr);
        return found ? std::optional(KeyPages(map->ordered(*found))) : std::nullopt;
    }
    const std::optional<std::vector<FoundRow>> found = scanInParallelWithText(
        plan.connection, query.table, query.where, plan.parameters, query.orderColumn);
    if (!found)
        return std::nullopt;
    TextOrder order;
    for (const FoundRow& row : *found)
        order.add(row.rowid, row.text);
    return KeyPages(order.keys());
}

} // namespace

// The threads decline some files only as they start (write-ahead mode, an exclusive open, a
// small table, another process about to commit): the scan is then done alone.
KeyPages parallelScanKeys(PlanQuery& plan) {
    if (std::optional<KeyPages> keys = scannedInParallel(plan))
        return std::move(*keys);
    return plainScanKeys(plan);
}

} // namespace engine
