// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "field.h"
#include "querydef.h"
#include "recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace engine {

class ServerSession;

// What a record set on a server needs to know of its table, as the store read it from the
// book's catalogue: the table's fields (their rules are checked before a write, as in a file)
// and which of them have an order key column (zd_order_<field>).
struct ServerTable {
    QString schema; // the phone book's schema
    QString name;   // the table, as the catalogue spells it
    QList<Field> fields;
    QStringList orderedFields; // with zd_order_<field>; every text field has zd_fold_<field>
    bool updatable = true;     // false: the role may only read (writes fail with 3027)
};

// The table a query reads, by the name the query gives it; 3078 when the book has none.
using ServerTableLookup = std::function<ServerTable(const QString& table)>;

// A record set of a query of the engine's dialect over a book on a server, with its
// parameters; with `firstRows`, only the start of the result (QueryDef::openFirstRows).
std::unique_ptr<Recordset> makeServerRecordset(std::shared_ptr<ServerSession> session,
                                               const ServerTableLookup& tables,
                                               const QString& sql,
                                               const QHash<QString, QVariant>& parameters = {},
                                               qsizetype firstRows = 0);

// A query of the book (stored, with its name, or temporary, with none) whose record sets are
// made as above.
std::unique_ptr<QueryDef> makeServerQueryDef(std::shared_ptr<ServerSession> session,
                                             ServerTableLookup tables, const QString& name,
                                             const QString& sql);

} // namespace engine
