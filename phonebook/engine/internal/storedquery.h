// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "dialect.h"
#include "querydef.h"

#include <QHash>

namespace engine {

class Connection;

class StoredQuery final : public QueryDef {
public:
    StoredQuery(std::shared_ptr<Connection> connection, QString name, QString text);

    QString Name() const override { return m_name; }
    QString SQL() const override { return m_text; }
    QStringList ParameterNames() const override { return m_query.parameters; }
    void SetParameter(const QString& name, const QVariant& value) override;
    std::unique_ptr<Recordset> OpenRecordset(int type = dbOpenDynaset) override;
    std::unique_ptr<Recordset> openFirstRows(int rows) override;

private:
    std::shared_ptr<Connection> m_connection;
    QString m_name;
    QString m_text;
    Translation m_query;
    QHash<QString, QVariant> m_values; // by declared name; an unset parameter is Null
};

} // namespace engine
