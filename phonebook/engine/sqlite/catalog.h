// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "tabledef.h"

#include <QString>
#include <optional>

namespace engine {

class Connection;
struct Translation;

// The engine's own tables. Every file holds these four, and TableDefs lists them before the
// user's tables:
//   sqlite_schema  SQLite's schema of the file
//   zd_properties  the database's properties: file version, collating order, collator version
//   zd_queries     the stored queries, by name
//   zd_fields      the properties of every user table's fields (type, size, Required, ...)
// SQLite's own sqlite_sequence (made with the first auto-increment field) is its internal
// counter store and is not listed.

void createCatalogues(Connection& connection, const QString& locale, const QString& fileVersion);

// Refuses (3343) a file whose first bytes do not mark it as a phone book of this engine,
// reading them as plain bytes before SQLite has touched the file.
void requirePhoneBookHeader(const QString& name);

// Refuses (3343), without writing anything, a file that is no SQLite database, is damaged,
// or is an SQLite file of another program.
void requirePhoneBookFile(Connection& connection);

// After a new ICU has changed the Greek order, the indexes built under the old one are rebuilt
// and the new version recorded.
void rebuildIfCollatorChanged(Connection& connection);

// An entry of zd_properties.
void setProperty(Connection& connection, const QString& name, const QString& value);
std::optional<QString> property(Connection& connection, const QString& name);

QList<TableInfo> tableInfos(Connection& connection);
bool tableExists(Connection& connection, const QString& table);
// The table's largest rowid; nullopt when it holds no row.
std::optional<qint64> largestRowid(Connection& connection, const QString& table);

void storeFields(Connection& connection, const QString& table, const QList<Field>& fields);
QList<Field> storedFields(Connection& connection, const QString& table);

void storeQuery(Connection& connection, const QString& name, const QString& text);
std::optional<QString> storedQuery(Connection& connection, const QString& name);

// The first column of every row of `sql`, run with `name` bound to ?1 (a pragma on a table or
// an index, say).
QStringList textsOf(Connection& connection, const QString& sql, const QString& name);

// For each field a stored query of the table orders by, an index in the Greek order that also
// holds the fields the queries' conditions read: the full list and a search walk it in order,
// test their conditions on it alone and sort nothing. Made when the table and such a query
// both exist, and widened when another query reads more fields.
void keepOrderIndexes(Connection& connection, const QString& table);
// Drops them, for a load that makes them again with keepOrderIndexes (deferredorder.h).
void dropOrderIndexes(Connection& connection, const QString& table);

// Whether the index on the query's order column holds every field its condition reads (a file
// made before the indexes held them has the order column alone).
bool orderIndexCovers(Connection& connection, const Translation& query);
// The fields the order index of `table` by `column` holds after the order field, as it names
// them; none when there is no such index.
QStringList orderIndexFields(Connection& connection, const QString& table, const QString& column);

} // namespace engine
