// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plans.h"

#include "catalog.h"
#include "connection.h"
#include "constants.h"
#include "fieldrules.h"
#include "ordermap.h"
#include "tableshape.h"

namespace engine {

namespace {

const QString candidatesParameter = QStringLiteral("zd_candidates");

// The page texts of a set of every row of a table ordered by a field that is never Null and
// has its order index; so is a search whose patterns all match anything, which keeps the rows
// whose tested fields are not Null (`pageFilter`). Empty for any other set.
void describePaging(PlanQuery& plan, const QList<Field>& fields) {
    const Translation& query = plan.query;
    const Field* order = fieldNamed(fields, query.orderColumn);
    if ((!query.where.isEmpty() && !query.condition.andOnly()) || !order || !order->Required ||
        query.orderTerms.size() != 1 || query.orderTerms.first() != quoteIdentifier(order->Name) ||
        !orderIndexCovers(plan.connection, query))
        return;
    const QString table = quoteIdentifier(query.table);
    const QString column = quoteIdentifier(order->Name);
    if (query.condition.andOnly()) {
        QStringList tested;
        for (const LikeTerm& term : query.condition.terms()) {
            tested << quoteIdentifier(term.field) + QStringLiteral(" IS NOT NULL");
            const Field* field = fieldNamed(fields, term.field);
            plan.notNull << (field ? field->Name : term.field);
        }
        plan.pageFilter = QStringLiteral(" AND ") + tested.join(QStringLiteral(" AND "));
    }
    for (const bool fromKey : {false, true}) {
        for (const bool backward : {false, true}) {
            const QString direction = backward ? QStringLiteral(" DESC") : QString();
            const QString after =
                fromKey ? QStringLiteral(" AND (%1, %2.rowid) %3 (:zd_order, :zd_from)")
                              .arg(column, table, backward ? "<" : ">")
                        : QString();
            plan.pageSql[fromKey][backward] =
                QStringLiteral("SELECT %1.rowid, %2 FROM %1 WHERE %1.rowid <= :zd_last%3%4 "
                               "ORDER BY %2%5, %1.rowid%5 LIMIT :zd_limit")
                    .arg(table, column, plan.pageFilter, after, direction);
        }
    }
}

} // namespace

PlanQuery::PlanQuery(Connection& connection, const Translation& query,
                     const QHash<QString, QVariant>& parameters, qsizetype firstRows)
    : connection(connection), query(query), parameters(parameters), firstRows(firstRows) {
    const QString table = quoteIdentifier(query.table);
    // A condition on a text reads every row anyway. When the order's index holds the fields
    // the condition reads, walking it tests each row there and sorts nothing; otherwise every
    // row would be fetched from the table through the index, and reading the table in storage
    // order and sorting what matched is faster: the "+" keeps SQLite off the index (the
    // collation stays the column's). The rowid breaks ties, so rows that sort alike keep one
    // order on every run.
    const bool walkIndex = query.where.isEmpty() || orderIndexCovers(connection, query);
    QStringList order;
    for (const QString& term : std::as_const(query.orderTerms))
        order << (walkIndex ? term : '+' + term);
    order << table + QStringLiteral(".rowid");
    keySql =
        QStringLiteral("SELECT %1.rowid FROM %1%2 ORDER BY %3")
            .arg(table, query.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + query.where,
                 order.join(", "));
    const QList<Field> fields = storedFields(connection, query.table);
    if (query.condition.isLikes()) {
        // The rows the index names are read by their keys and sorted.
        QStringList sorted;
        for (const QString& term : std::as_const(query.orderTerms))
            sorted << (term.startsWith('+') ? term : '+' + term);
        sorted << table + QStringLiteral(".rowid");
        candidateSql = QStringLiteral("SELECT %1.rowid FROM %1 WHERE %1.rowid IN (SELECT value "
                                      "FROM json_each(:%2)) AND (%3) ORDER BY %4")
                           .arg(table, candidatesParameter, query.where, sorted.join(", "));
        // Ordered by a text field alone: the rows found are grouped by that text and only
        // the distinct texts are sorted, since different texts never tie in the Greek order.
        const Field* orderField = fieldNamed(fields, query.orderColumn);
        if (orderField && orderField->Type == dbText && query.orderTerms.size() == 1 &&
            query.orderTerms.first() == quoteIdentifier(orderField->Name))
            groupedSql = QStringLiteral("SELECT %1.rowid, %2 FROM %1 WHERE %1.rowid IN (SELECT "
                                        "value FROM json_each(:%3)) AND (%4)")
                             .arg(table, quoteIdentifier(orderField->Name), candidatesParameter,
                                  query.where);
    }
    describePaging(*this, fields);
}

void PlanQuery::bindTo(Statement& statement, const QString& candidates) const {
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        statement.bindNamed(it.key(), it.value());
    if (!candidates.isEmpty())
        statement.bindNamed(candidatesParameter, candidates);
}

std::vector<qint64> PlanQuery::scannedKeys(const QString& sql, const QString& candidates) const {
    std::vector<qint64> keys;
    Statement statement = connection.prepareQuery(sql);
    bindTo(statement, candidates);
    while (statement.next())
        keys.push_back(statement.integer(0));
    return keys;
}

std::optional<QString> PlanQuery::patternOf(const LikeTerm& term) const {
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        if (it.key().compare(term.parameter, Qt::CaseInsensitive) == 0)
            return it->isNull() ? std::nullopt : std::optional(it->toString());
    return std::nullopt;
}

const OrderMap* PlanQuery::orderMap() const {
    return queryOrderMap(connection, query);
}

KeyPages plainScanKeys(PlanQuery& plan) {
    return KeyPages(plan.scannedKeys(plan.keySql));
}

} // namespace engine
