// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "field.h"
#include "index.h"

#include <QList>
#include <QString>

namespace engine {

class Database;

// Built in memory, then stored by Database::AppendTableDef. Once stored, AppendIndex builds
// the index in the file at once.
class TableDef {
public:
    explicit TableDef(QString name) : m_name(std::move(name)) {}

    const QString& Name() const { return m_name; }
    Field CreateField(const QString& name, int type = 0, int size = 0) const;
    Index CreateIndex(const QString& name) const;
    void AppendField(const Field& field); // a repeated name is refused
    const QList<Field>& Fields() const { return m_fields; }
    void AppendIndex(const Index& index); // needs the table to be stored first

private:
    friend class Database;
    QString m_name;
    QList<Field> m_fields;
    Database* m_database = nullptr; // set once appended
};

// One entry of Database::TableDefs(): the engine's own system tables are listed too.
// FieldCount counts every column, computed ones too. DataOnly: an ordinary table with a row key,
// no computed column, no field default, no index on an expression or part of the rows, and no
// column named like the row key, as every table the engine makes is.
struct TableInfo {
    QString Name;
    int FieldCount = 0;
    bool DataOnly = true;
};

} // namespace engine
