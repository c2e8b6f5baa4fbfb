// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "servertable.h"
#include "tabledef.h"

#include <optional>

namespace engine {

class ServerSession;

// A phone book on a server is one schema. Beside its tables it holds the engine's catalogue,
// which TableDefs lists before them as a file lists its own:
//   zd_properties  the book's properties: version, collating order
//   zd_fields      every user table's fields with their rules (type, size, Required, ...)
//   zd_indexes     the indexes appended to them
//   zd_queries     the stored queries, by name
// A user table has, hidden from TableDefs and the fields: zd_key (the row's key), zd_version
// (raised by every update), zd_fold_<field> for every text field (the engine's folding, under
// a trigram index) and zd_order_<field> for a text field that a stored query orders by (the
// engine's order key). Its rules are constraints, so that no writer stores what a field
// refuses: zd_size_<field>, zd_zero_<field>, NOT NULL, and a unique index's UNIQUE. Every
// statement that changes it notifies the channel named after the schema.

// The schema with its catalogue; 3204 if the schema exists already.
void createBookSchema(ServerSession& session, const QString& schema, const QString& locale);
// The schema with everything in it, when it is there.
void dropBookSchema(ServerSession& session, const QString& schema);
// 3024 when there is no such book, 3051 when the role may not read it.
void requireBookSchema(ServerSession& session, const QString& schema);
// Whether the role may insert, update and delete in every table of the book.
bool bookWritable(ServerSession& session, const QString& schema);

void createBookTable(ServerSession& session, const QString& schema, const TableDef& table);
void createBookIndex(ServerSession& session, const QString& schema, const QString& table,
                     const Index& index);
void storeBookQuery(ServerSession& session, const QString& schema, const QString& name,
                    const QString& text);
std::optional<QString> bookQuery(ServerSession& session, const QString& schema,
                                 const QString& name);

QList<TableInfo> bookTables(ServerSession& session, const QString& schema);
// 3078 when the book has no such table.
ServerTable bookTable(ServerSession& session, const QString& schema, const QString& table);

} // namespace engine
