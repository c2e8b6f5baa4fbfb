// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "dialect.h"
#include "pattern.h"
#include "servertable.h"

#include <QVariant>

#include <optional>
#include <span>
#include <string_view>

namespace engine {

// A query of the engine's dialect as a server answers it, made from the dialect's structures
// (its table, columns, order and LIKE terms) alone: the server names candidates from the
// folded columns, and the engine's own LIKE on the rows' real values decides.
class ServerQuery {
public:
    ServerQuery(ServerTable table, const Translation& query,
                const QHash<QString, QVariant>& parameters);

    const ServerTable& table() const { return m_table; }
    QString tableSql() const;                                 // "schema"."table"
    const QList<Field>& columns() const { return m_columns; } // the selected fields, in order
    // The field the rows are ordered by (then by key); none: by key alone.
    const std::optional<Field>& order() const { return m_order; }
    // The order key column of the order field, when the server has one.
    bool orderedOnServer() const { return m_orderedOnServer; }

    // Every row whose tested fields are not Null meets the condition: the set is the rows the
    // filter keeps, read by pages, and nothing needs confirming.
    bool everyRow() const { return m_everyRow; }
    // The server's condition naming the rows of the set (every one for everyRow(), otherwise
    // candidates that confirms() decides), with its parameters from `first` on; empty: none.
    QString filterSql(int first) const;
    const QVariantList& filterParameters() const { return m_filterParameters; }
    // The fields whose values confirm a candidate; a test the server's condition answers
    // exactly (a "*" alone, which any value meets) needs none.
    const QStringList& testedFields() const { return m_tested; }
    // Some group's every pattern holds a run of three plain characters or more, which the
    // server's trigram index looks up.
    bool narrowedByRuns() const { return m_narrowed; }
    // The candidate's values of testedFields(), in that order, as UTF-8 (none: Null).
    bool confirms(std::span<const std::optional<std::string_view>> tested) const;

private:
    struct Term {
        QString field;
        int tested = -1;                    // index into m_tested; -1: no value needed
        std::optional<LikePattern> pattern; // none: a Null parameter, which nothing matches
    };

    // The value of `field <= parameter` as UTF-8; none: a Null parameter, which nothing meets.
    struct Bound {
        int tested = -1;
        std::optional<QByteArray> upTo;
    };

    void readBound(const UpperBound& bound, const Translation& query,
                   const QHash<QString, QVariant>& parameters);
    void readCondition(const Translation& query, const QHash<QString, QVariant>& parameters);
    QString candidateSql(const Term& term, const QString& text, const QString& field);

    ServerTable m_table;
    QList<Field> m_columns;
    std::optional<Field> m_order;
    bool m_orderedOnServer = false;
    bool m_everyRow = true;
    bool m_narrowed = false;
    QStringList m_tested;
    std::optional<Bound> m_bound;
    QList<QList<Term>> m_groups;
    QStringList m_filter; // joined by AND
    QVariantList m_filterParameters;
};

// The server's names of a table's hidden columns.
QString orderColumn(const QString& field);
QString foldColumn(const QString& field);
QString quoted(const QString& identifier);

} // namespace engine
