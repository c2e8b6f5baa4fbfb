// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "connection.h"
#include "dialect.h"
#include "keypages.h"
#include "rowletters.h"

#include <QHash>
#include <QVariant>
#include <optional>
#include <vector>

namespace engine {

class OrderMap;

// A query as every plan works from it: the translation, its parameters and the statements
// made for it once.
struct PlanQuery {
    PlanQuery(Connection& connection, const Translation& query,
              const QHash<QString, QVariant>& parameters, qsizetype firstRows);

    // Binds the parameters, and the candidates (a JSON list of rowids) of a candidate text.
    void bindTo(Statement& statement, const QString& candidates = {}) const;
    std::vector<qint64> scannedKeys(const QString& sql, const QString& candidates = {}) const;
    // The term's pattern: its parameter's value; none when that is Null (no row matches then).
    std::optional<QString> patternOf(const LikeTerm& term) const;
    const OrderMap* orderMap() const;

    Connection& connection;
    const Translation& query;
    const QHash<QString, QVariant>& parameters;
    qsizetype firstRows;   // > 0: only the start of the result is wanted
    QString keySql;        // the rows meeting the condition, in the query's order
    QString candidateSql;  // the condition on candidates (a JSON list of rowids), in order
    QString groupedSql;    // the same in no order with the text of the one text field it sorts by
    QString pageSql[2][2]; // [from a key][backward]: a page of the order; empty: not paged
    QString pageFilter;    // what a search whose patterns match anything keeps of the rows
    QStringList notNull;   // the fields that filter keeps from Null, as the table names them
    qint64 lastKey = 0;    // the order read holds keys up to this one
};

// Each plan's keys (planner.h says when each applies).
KeyPages wholeBookKeys(PlanQuery& plan);
std::optional<qsizetype> placeInWholeBook(PlanQuery& plan, qint64 key);

std::optional<std::vector<qint64>> indexCandidates(PlanQuery& plan);
KeyPages searchIndexKeys(PlanQuery& plan, const std::vector<qint64>& found);

// What every row of the result holds of the letters of `letterFields`, and whether holding
// it is enough; nullopt when the condition asks none of them, and for a malformed pattern.
std::optional<LetterNeed> conditionLetters(const PlanQuery& plan, const QStringList& letterFields);
// `rows`: those holding the letters, in the order when `exact`, else by rowid to be tested.
KeyPages letterKeys(PlanQuery& plan, bool exact, const std::vector<qint64>& rows);

KeyPages parallelScanKeys(PlanQuery& plan);
KeyPages plainScanKeys(PlanQuery& plan);

// The keys of the rows among `found` (named by the index or the letters) that meet the
// condition, in the query's order.
KeyPages testedCandidateKeys(PlanQuery& plan, const std::vector<qint64>& found);

} // namespace engine
