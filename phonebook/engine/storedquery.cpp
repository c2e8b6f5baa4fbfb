// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "storedquery.h"

#include "failure.h"

#include <algorithm>

namespace engine {

// Translates a query's text once, gathers values for its parameters, and passes both to the opener
// it was given each time a record set is asked for. Values stay set between openings until they
// are replaced.
void requireDynaset(int type) {
    if (type != dbOpenDynaset)
        fail(Err::InvalidArgument,
             QStringLiteral("The engine opens record sets of type %1 (dynaset) only, not %2.")
                 .arg(dbOpenDynaset)
                 .arg(type));
}

// `text` has been moved from by the time of the translation, hence m_text, which must stay
// declared before m_query in the class.
StoredQuery::StoredQuery(QString name, QString text, Opener opener)
    : m_name(std::move(name)), m_text(std::move(text)), m_query(translate(m_text)),
      m_open(std::move(opener)) {}

void StoredQuery::SetParameter(const QString& name, const QVariant& value) {
    for (const QString& parameter : std::as_const(m_query.parameters)) {
        if (parameter.compare(name, Qt::CaseInsensitive) == 0) {
            // Kept under the query's own spelling, so "term0" and "TERM0" set one value, not two.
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
    return m_open(m_query, m_values, 0);
}

std::unique_ptr<Recordset> StoredQuery::openFirstRows(int rows) {
    // OpenRecordset passes 0 for an opening without a row limit, so a request for 0 rows or fewer
    // becomes 1.
    return m_open(m_query, m_values, std::max(rows, 1));
}

} // namespace engine
