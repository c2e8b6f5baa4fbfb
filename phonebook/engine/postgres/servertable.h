// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "field.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace engine {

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

} // namespace engine
