// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "searchquery.h"

#include "format.h"

namespace phonebook {

// Wraps each search criterion in wildcards and runs the phone book's stored query with the three
// patterns as its parameters. "pap" becomes "*pap*", and an empty criterion becomes "**", which
// leaves that field unrestricted.
QString containing(const QString& criterion) {
    return QLatin1Char('*') + criterion + QLatin1Char('*');
}

std::unique_ptr<engine::Recordset> openSearchResult(engine::Database& db,
                                                    const SearchCriteria& criteria) {
    const std::unique_ptr<engine::QueryDef> query = db.QueryDefs(searchQueryName);
    query->SetParameter(searchParameter::last, containing(criteria.last));
    query->SetParameter(searchParameter::first, containing(criteria.first));
    query->SetParameter(searchParameter::telephone, containing(criteria.telephone));
    // Opened last, since the query needs all three values by then.
    return query->OpenRecordset(engine::dbOpenDynaset);
}

} // namespace phonebook
