// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "keypages.h"
#include "plans.h"

#include <optional>

namespace engine {

// The ways a query's keys are found, in the order they are tried: the first that applies is
// taken, and each gives the same keys in the same order as the plain scan.
enum class Plan {
    WholeBook,    // pages of the order index, for a condition every row meets
    SearchIndex,  // the rows the search index names, tested unless it names them exactly
    Letters,      // the rows holding every letter the patterns ask
    ParallelScan, // every row tested by threads at once, put in order by the order map
    PlainScan,    // the translated query as SQLite runs it
};

// What the planner has found out about a query and the file when it chooses.
struct PlanFacts {
    bool pagedOrder = false;     // the order index can give every row a page at a time
    bool matchesAnything = true; // every pattern matches any value that is not Null
    bool hasCondition = false;   // the query has a WHERE
    bool indexNarrows = false;   // the search index is in step and named candidates
    bool orderMap = false;       // the order map of the query's order is read
    bool textOrder = false;      // ordered by one text field alone, the condition LIKE tests
    std::optional<bool> letters; // the rows' letters narrow the patterns: exactly, or not
    size_t letterRows = 0;       // the rows holding every letter asked
    size_t mapRows = 0;          // the rows of the order map
};

Plan choosePlan(const PlanFacts& facts);

// Finds a query's keys: chooses one plan from what the condition is and what the file holds
// at the time, then runs it.
class Planner {
public:
    Planner(Connection& connection, const Translation& query,
            const QHash<QString, QVariant>& parameters, qsizetype firstRows);
    Planner(const Planner&) = delete;
    Planner& operator=(const Planner&) = delete;

    // The keys in the query's order; the plan chosen is left in `chosen` for who asks.
    KeyPages keys(Plan* chosen = nullptr);
    // Where `key` stands in a set read by pages of the order; nullopt for any other set.
    std::optional<qsizetype> placeInOrder(qint64 key);

private:
    bool matchesAnything() const;

    PlanQuery m_query;
};

} // namespace engine
