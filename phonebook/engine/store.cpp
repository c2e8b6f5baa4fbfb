// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "store.h"

namespace engine {

// Copies rows from a generator into a table: while `next` fills `values` and returns true, one
// AddNew and Update pair stores them. A list shorter than `fields` gives invalid variants for the
// rest.
void Store::appendRows(const QString& table, const QStringList& fields,
                       const std::function<bool(QVariantList&)>& next) {
    const std::unique_ptr<Recordset> rows =
        openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table));
    QVariantList values;
    // The same list is handed over each time, so `next` finds the previous row's values still in
    // it.
    while (next(values)) {
        rows->AddNew();
        for (qsizetype i = 0; i < fields.size(); ++i)
            rows->SetValue(fields[i], values.value(i));
        rows->Update();
    }
}

} // namespace engine
