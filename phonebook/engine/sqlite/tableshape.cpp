// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "tableshape.h"

#include "catalog.h"
#include "connection.h"
#include "failure.h"

namespace engine {

namespace {

const QStringList rowKeyNames = {QStringLiteral("rowid"), QStringLiteral("_rowid_"),
                                 QStringLiteral("oid")};

QStringList columnNames(Connection& connection, const QString& table) {
    return textsOf(connection, QStringLiteral("SELECT name FROM pragma_table_xinfo(?1)"), table);
}

// True when the query, with the table's name bound, finds any row.
bool anyRow(Connection& connection, const QString& sql, const QString& table) {
    Statement statement = connection.prepare(sql);
    statement.bind(1, table);
    const bool found = statement.next();
    statement.reset();
    return found;
}

bool isRowidTable(Connection& connection, const QString& table) {
    return anyRow(connection,
                  // Listed in full: asked for by name, it leaves sqlite_schema out.
                  QStringLiteral("SELECT 1 FROM pragma_table_list WHERE name = ?1 AND schema = "
                                 "'main' AND type = 'table' AND NOT wr"),
                  table);
}

} // namespace

bool holdsDataOnly(Connection& connection, const QString& table) {
    const bool ordinary = isRowidTable(connection, table);
    // hidden: 1 for a virtual table's hidden column, 2 and 3 for a generated one.
    const bool computedOrDefault =
        anyRow(connection,
               QStringLiteral("SELECT 1 FROM pragma_table_xinfo(?1) WHERE hidden <> 0 OR "
                              "dflt_value IS NOT NULL"),
               table);
    // cid -2: a column of the index that is an expression.
    const bool activeIndex =
        anyRow(connection,
               QStringLiteral("SELECT 1 FROM pragma_index_list(?1) AS i WHERE i.partial OR EXISTS "
                              "(SELECT 1 FROM pragma_index_xinfo(i.name) WHERE cid = -2)"),
               table);
    const QStringList columns = columnNames(connection, table);
    const bool shadowsKey =
        std::any_of(rowKeyNames.begin(), rowKeyNames.end(),
                    [&](const QString& key) { return columns.contains(key, Qt::CaseInsensitive); });
    return ordinary && !computedOrDefault && !activeIndex && !shadowsKey;
}

void requireRowKey(Connection& connection, const QString& table) {
    if (!isRowidTable(connection, table) ||
        columnNames(connection, table).contains(QStringLiteral("rowid"), Qt::CaseInsensitive))
        fail(Err::NotADatabase,
             QStringLiteral("The table '%1' of '%2' has no row key that the engine can reach.")
                 .arg(table, connection.name()));
}

} // namespace engine
