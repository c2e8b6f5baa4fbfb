// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "storedquery.h"

#include "dynaset.h"
#include "failure.h"

#include <algorithm>

namespace engine {

// Turns a stored query's text into its translated form once, then opens recordsets from it with
// the parameter values gathered so far. Those values stay between openings, so a later recordset
// reuses each one that is not set again. The text is translated from m_text, not from the
// moved-from argument, so m_text must be declared before m_query.
StoredQuery::StoredQuery(std::shared_ptr<Connection> connection, QString name, QString text)
    : m_connection(std::move(connection)), m_name(std::move(name)), m_text(std::move(text)),
      m_query(translate(m_text)) {}

void StoredQuery::SetParameter(const QString& name, const QVariant& value) {
    for (const QString& parameter : std::as_const(m_query.parameters)) {
        if (parameter.compare(name, Qt::CaseInsensitive) == 0) {
            // The key is the query's own spelling: "last" and then "LAST" both set Last.
            m_values.insert(parameter, value);
            return;
        }
    }
    fail(Err::ItemNotFound,
         QStringLiteral("Item not found in this collection: the query '%1' has no parameter "
                        "'%2'.")
             .arg(m_name, name));
}

std::unique_ptr<Recordset> StoredQuery::OpenRecordset(int type) {
    requireDynaset(type);
    return std::make_unique<Dynaset>(m_connection, m_query, m_values);
}

std::unique_ptr<Recordset> StoredQuery::openFirstRows(int rows) {
    return std::make_unique<Dynaset>(m_connection, m_query, m_values, std::max(rows, 1));
}

} // namespace engine
