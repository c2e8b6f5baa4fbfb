/*
 * Opens a search result as a dynaset by filling the three parameters of a stored query from the
 * application state.
 */
#include "searchquery.h"

#include "format.h"

namespace {

// "mann" becomes "*mann*"; an empty criterion becomes "**", which demands no particular text.
QString containing(const QString& criterion) {
    return QLatin1Char('*') + criterion + QLatin1Char('*');
}

} // namespace

std::unique_ptr<engine::Recordset> openSearchResult(engine::Database& db, const AppState& state) {
    const std::unique_ptr<engine::QueryDef> query = db.QueryDefs(phonebook::searchQueryName);
    query->SetParameter(QStringLiteral("Last"), containing(state.SearchLast));
    query->SetParameter(QStringLiteral("First"), containing(state.SearchFirst));
    query->SetParameter(QStringLiteral("Tele"), containing(state.SearchTele));
    return query->OpenRecordset(engine::dbOpenDynaset);
}
