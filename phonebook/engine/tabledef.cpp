// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "tabledef.h"

#include "database.h"
#include "failure.h"
#include "schema.h"

#include <algorithm>

namespace engine {

// Builds a table's definition in memory and passes index creation on to the database. The Create
// methods only return loose values that the caller fills in; nothing joins the table until it is
// appended. Fields are collected here, while an index needs a table that a database has already
// taken.
Field TableDef::CreateField(const QString& name, int type, int size) const {
    Field field;
    field.Name = name;
    field.Type = type;
    field.Size = size > 0 ? size : defaultSize(type);
    return field;
}

Index TableDef::CreateIndex(const QString& name) const {
    Index index;
    index.Name = name;
    return index;
}

void TableDef::AppendField(const Field& field) {
    requireValidName(field.Name, QStringLiteral("field"));
    // CreateField accepts any type, and its default of 0 too, so the type is tested here.
    if (field.Type != dbLong && field.Type != dbText)
        fail(Err::InvalidFieldType,
             QStringLiteral("The field '%1' has no type the engine keeps (%2).")
                 .arg(field.Name)
                 .arg(field.Type));
    // Names differing only in case count as repeated: "Info" clashes with "INFO".
    const bool repeated = std::any_of(m_fields.begin(), m_fields.end(), [&](const Field& f) {
        return f.Name.compare(field.Name, Qt::CaseInsensitive) == 0;
    });
    if (repeated)
        fail(Err::DuplicateField,
             QStringLiteral("The field '%1' is defined more than once in '%2'.")
                 .arg(field.Name, m_name));
    m_fields.append(field);
}

void TableDef::AppendIndex(const Index& index) {
    if (!m_database)
        fail(Err::InvalidArgument,
             QStringLiteral("The table '%1' must be appended before its index '%2'.")
                 .arg(m_name, index.Name));
    m_database->appendIndex(*this, index);
}

} // namespace engine
