// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plans.h"

#include "catalog.h"
#include "fieldrules.h"
#include "fold.h"
#include "ordermap.h"
#include "pattern.h"
#include "searchindex.h"

#include <algorithm>

namespace engine {

namespace {

// The fields that must not be Null when the index's rows are exactly the condition's: every
// pattern is one the index finds exactly, or (joined by AND) one that matches any value but
// Null. Nullopt when the rows named must be tested.
std::optional<QStringList> exactlyFoundUnlessNull(const PlanQuery& plan) {
    const QList<Field> fields = storedFields(plan.connection, plan.query.table);
    QStringList notNull;
    const auto exact = [&](const LikeTerm& term, bool anythingTells) {
        const std::optional<QString> pattern = plan.patternOf(term);
        if (!pattern)
            return false;
        if (indexFindsExactly(*pattern))
            return true;
        const Field* field = fieldNamed(fields, term.field);
        const std::optional<LikePattern> compiled =
            LikePattern::compile(fold::fold(*pattern), nullptr);
        if (!anythingTells || !field || !compiled || !compiled->matchesAnything())
            return false;
        notNull << field->Name;
        return true;
    };
    const bool andOnly = plan.query.condition.andOnly();
    for (const QList<LikeTerm>& group : plan.query.condition.groups)
        if (!std::all_of(group.begin(), group.end(),
                         [&](const LikeTerm& term) { return exact(term, andOnly); }))
            return std::nullopt;
    return notNull;
}

// The rows the index names for a condition it answers exactly, put in order by the order map:
// no row is read. Nullopt when the rows must be tested, or no map gives the order.
std::optional<KeyPages> exactKeys(PlanQuery& plan, const std::vector<qint64>& found) {
    const std::optional<QStringList> notNull = exactlyFoundUnlessNull(plan);
    const OrderMap* map = notNull ? plan.orderMap() : nullptr;
    if (!map || !std::all_of(notNull->begin(), notNull->end(),
                             [&](const QString& field) { return map->knowsNulls(field); }))
        return std::nullopt;
    return KeyPages(map->ordered(found, map->nullMask(*notNull)));
}

} // namespace

// The rows the index names for the condition's patterns (the parameters' values).
std::optional<std::vector<qint64>> indexCandidates(PlanQuery& plan) {
    const auto patternsOf = [&](const QList<LikeTerm>& terms) {
        FieldPatterns patterns;
        for (const LikeTerm& term : terms)
            if (const std::optional<QString> pattern = plan.patternOf(term))
                patterns.append({term.field, *pattern});
        return patterns;
    };
    const Condition& condition = plan.query.condition;
    if (condition.andOnly())
        return searchCandidates(plan.connection, plan.query.table, patternsOf(condition.terms()));
    QList<FieldPatterns> groups;
    // A term without a value matches no row, so its group narrows by the other terms.
    for (const QList<LikeTerm>& group : condition.groups)
        if (const FieldPatterns anyOf = patternsOf(group); !anyOf.isEmpty())
            groups.append(anyOf);
    return groupedSearchCandidates(plan.connection, plan.query.table, groups);
}

KeyPages searchIndexKeys(PlanQuery& plan, const std::vector<qint64>& found) {
    if (std::optional<KeyPages> exact = exactKeys(plan, found))
        return std::move(*exact);
    return testedCandidateKeys(plan, found);
}

} // namespace engine
