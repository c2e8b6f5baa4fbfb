// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "planner.h"

#include "connection.h"
#include "fold.h"
#include "ordermap.h"
#include "pattern.h"
#include "rowlettersreading.h"
#include "searchindex.h"

namespace engine {

Plan choosePlan(const PlanFacts& facts) {
    if (facts.pagedOrder && facts.matchesAnything)
        return Plan::WholeBook;
    if (facts.indexNarrows)
        return Plan::SearchIndex;
    // Letters that leave more than an eighth of the rows to test save nothing over a scan: a
    // row tested by its key costs several read in a scan.
    if (facts.letters && (*facts.letters || facts.letterRows * 8 <= facts.mapRows))
        return Plan::Letters;
    if (facts.hasCondition && (facts.orderMap || facts.textOrder))
        return Plan::ParallelScan;
    return Plan::PlainScan;
}

Planner::Planner(Connection& connection, const Translation& query,
                 const QHash<QString, QVariant>& parameters, qsizetype firstRows)
    : m_query(connection, query, parameters, firstRows) {}

// Whether every pattern of a search of LIKE tests joined by AND matches any value that is not
// Null (any other condition is no such search, and leaves this true).
bool Planner::matchesAnything() const {
    const Condition& condition = m_query.query.condition;
    if (!condition.andOnly())
        return true;
    for (const LikeTerm& term : condition.terms()) {
        for (auto it = m_query.parameters.begin(); it != m_query.parameters.end(); ++it) {
            if (it.key().compare(term.parameter, Qt::CaseInsensitive) != 0)
                continue;
            const std::optional<LikePattern> pattern =
                it->isNull() ? std::nullopt
                             : LikePattern::compile(fold::fold(it->toString()), nullptr);
            if (!pattern || !pattern->matchesAnything())
                return false;
        }
    }
    return true;
}

KeyPages Planner::keys(Plan* chosen) {
    Connection& connection = m_query.connection;
    const Translation& query = m_query.query;
    const bool likes = query.condition.isLikes();
    PlanFacts facts;
    facts.pagedOrder = !m_query.pageSql[0][0].isEmpty();
    facts.matchesAnything = matchesAnything();
    facts.hasCondition = !query.where.isEmpty();
    facts.textOrder = !m_query.groupedSql.isEmpty();
    Plan plan = choosePlan(facts);
    if (chosen)
        *chosen = plan;
    if (plan == Plan::WholeBook)
        return wholeBookKeys(m_query);
    // The index is brought up to date first; what the planner finds out and the plan's answer
    // then come from one reading of the file, in which no other process can change it.
    if (likes)
        searchIndexReady(connection, query.table);
    KeyPages keys;
    connection.atomically([&] {
        std::optional<std::vector<qint64>> found;
        if (likes && searchIndexInStep(connection, query.table))
            found = indexCandidates(m_query);
        facts.indexNarrows = found.has_value();
        const OrderMap* map = m_query.orderMap();
        facts.orderMap = map != nullptr;
        facts.mapRows = map ? map->size() : 0;
        // Read only where the index does not answer: it walks every row's letters.
        std::vector<qint64> lettered;
        if (!found && likes && map && withRowLetters(connection)) {
            if (const std::optional<LetterNeed> need =
                    conditionLetters(m_query, map->letterFields())) {
                facts.letters = need->exact;
                // In the order for the answer itself; by rowid for the threads that test
                // them to read the table in its own order.
                lettered = map->rowsWith(need->letters, need->exact || m_query.firstRows > 0);
                facts.letterRows = lettered.size();
            }
        }
        plan = choosePlan(facts);
        if (chosen)
            *chosen = plan;
        switch (plan) {
        case Plan::SearchIndex:
            keys = searchIndexKeys(m_query, *found);
            break;
        case Plan::Letters:
            keys = letterKeys(m_query, *facts.letters, lettered);
            break;
        case Plan::ParallelScan:
            keys = parallelScanKeys(m_query);
            break;
        case Plan::WholeBook: // chosen above, before the file is read
        case Plan::PlainScan:
            keys = plainScanKeys(m_query);
            break;
        }
    });
    return keys;
}

std::optional<qsizetype> Planner::placeInOrder(qint64 key) {
    return placeInWholeBook(m_query, key);
}

} // namespace engine
