// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "querydef.h"
#include "recordset.h"
#include "serverconnection.h"
#include "tabledef.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

// Where a phone book lives: a file, or a schema on a server. Database checks what a caller
// hands it (names, types, the query's dialect) once for every store and forwards the rest here;
// a store fails with EngineError as Database's own operations do.
class Store {
public:
    virtual ~Store() = default;

    virtual void close() = 0;
    virtual const QString& name() const = 0;
    virtual bool updatable() const = 0;

    virtual QList<TableInfo> tableDefs() = 0;
    virtual void checkStructure() = 0;
    // The table's name and fields are checked; its rules and catalogue entry are the store's.
    virtual void appendTable(const TableDef& table) = 0;
    virtual void appendIndex(const TableDef& table, const Index& index) = 0;

    virtual void createQueryDef(const QString& name, const QString& sql) = 0;
    virtual std::unique_ptr<QueryDef> queryDef(const QString& name) = 0; // nullptr: none stored
    virtual std::unique_ptr<QueryDef> temporaryQueryDef(const QString& sql) = 0;
    virtual std::unique_ptr<Recordset> openRecordset(const QString& sql) = 0;

    virtual void updateSearchIndex(const std::function<void(qint64, qint64)>& progress) = 0;

    // Database::appendRows: by default a record set's AddNew and Update for every row; a store
    // with a faster way of its own (a server's COPY) overrides it.
    virtual void appendRows(const QString& table, const QStringList& fields,
                            const std::function<bool(QVariantList&)>& next);

    virtual void beginTrans() = 0;
    virtual void commitTrans() = 0;
    virtual void rollback() = 0;

    virtual std::optional<ServerConnection> serverConnection() const = 0;
    // Database::followChanges.
    virtual void followChanges(std::function<void()> changed) = 0;
};

} // namespace engine
