// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "dialect.h"
#include "querydef.h"

#include <QHash>
#include <functional>

namespace engine {

// Every record set of the engine is a dynaset; 3001 for another type.
void requireDynaset(int type);

// A query with its parameters' values, whose record sets a store opens: a file's as dynasets,
// a server's as its own.
class StoredQuery final : public QueryDef {
public:
    // The record set of the query with the parameters' values; `firstRows` > 0: only the start.
    using Opener = std::function<std::unique_ptr<Recordset>(
        const Translation& query, const QHash<QString, QVariant>& values, qsizetype firstRows)>;

    StoredQuery(QString name, QString text, Opener opener);

    QString Name() const override { return m_name; }
    QString SQL() const override { return m_text; }
    QStringList ParameterNames() const override { return m_query.parameters; }
    void SetParameter(const QString& name, const QVariant& value) override;
    std::unique_ptr<Recordset> OpenRecordset(int type = dbOpenDynaset) override;
    std::unique_ptr<Recordset> openFirstRows(int rows) override;

private:
    QString m_name;
    QString m_text;
    Translation m_query;
    Opener m_open;
    QHash<QString, QVariant> m_values; // by declared name; an unset parameter is Null
};

} // namespace engine
