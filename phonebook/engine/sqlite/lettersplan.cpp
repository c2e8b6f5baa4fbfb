// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plans.h"

namespace engine {

// Exact when every group asks one character of every letter field.
std::optional<LetterNeed> conditionLetters(const PlanQuery& plan, const QStringList& letterFields) {
    LetterNeed need{0, true};
    for (const QList<LikeTerm>& group : plan.query.condition.groups) {
        std::optional<LetterNeed> anyOf; // what a row holds that matches one of the terms
        std::optional<QString> first;
        bool alike = true; // every term tests the same pattern
        bool narrows = true;
        QStringList fields;
        for (const LikeTerm& term : group) {
            const std::optional<QString> pattern = plan.patternOf(term);
            if (!pattern)
                continue; // a term without a value matches no row
            const std::optional<LetterNeed> termNeed = letterNeed(*pattern);
            if (!termNeed)
                return std::nullopt;
            narrows = narrows && letterFields.contains(term.field, Qt::CaseInsensitive);
            first = first.value_or(*pattern);
            alike = alike && *first == *pattern;
            fields << term.field.toLower();
            anyOf = anyOf ? LetterNeed{anyOf->letters & termNeed->letters,
                                       anyOf->exact && termNeed->exact}
                          : termNeed;
        }
        if (!anyOf)
            return std::nullopt; // left to the scan
        fields.removeDuplicates();
        need.exact =
            need.exact && narrows && alike && anyOf->exact && fields.size() == letterFields.size();
        if (narrows)
            need.letters |= anyOf->letters;
    }
    if (need.letters == 0)
        return std::nullopt;
    return need;
}

KeyPages letterKeys(PlanQuery& plan, bool exact, const std::vector<qint64>& rows) {
    if (exact)
        return KeyPages(rows);
    return testedCandidateKeys(plan, rows);
}

} // namespace engine
