// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "constants.h"
#include "recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace engine {

// A stored query with its named parameters.
class QueryDef {
public:
    virtual ~QueryDef() = default;
    virtual QString Name() const = 0;
    virtual QString SQL() const = 0;
    virtual QStringList ParameterNames() const = 0;
    virtual void SetParameter(const QString& name, const QVariant& value) = 0; // 3265 if unknown
    virtual std::unique_ptr<Recordset> OpenRecordset(int type = dbOpenDynaset) = 0;
    // The start of the result, at least its first `rows` rows in its order (all of them when
    // it has fewer), for showing a long result before it is whole: where the search index
    // narrows the query without answering it, the rows it names are tested in order until that
    // many match. Its RecordCount is the rows it holds, not the result's.
    virtual std::unique_ptr<Recordset> openFirstRows(int rows) = 0;
};

} // namespace engine
