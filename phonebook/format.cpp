// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "format.h"

#include "engine/database.h"

#include <QCoreApplication>
#include <algorithm>

namespace phonebook {

QString field::label(const QString& field) {
    // Listed for the translation; the text looked up is the field's name.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Fields", "Telephone"), QT_TRANSLATE_NOOP("Fields", "Other_Telephones"),
        QT_TRANSLATE_NOOP("Fields", "FirstName"), QT_TRANSLATE_NOOP("Fields", "Address"),
        QT_TRANSLATE_NOOP("Fields", "Info"),      QT_TRANSLATE_NOOP("Fields", "E-Mail"),
        QT_TRANSLATE_NOOP("Fields", "LastName")};
    Q_UNUSED(names);
    return QCoreApplication::translate("Fields", field.toUtf8().constData());
}

namespace {
// The engine keeps four table definitions of its own in every file.
constexpr int phoneBookTableDefCount = 5;
constexpr int directoryFieldCount = 8;
} // namespace

const QList<FieldLayout>& directoryFields() {
    using engine::dbLong;
    using engine::dbText;
    using P = FieldProperty;
    static const QList<FieldLayout> fields = {
        {field::primary, dbLong, 0, P::Attributes, engine::dbAutoIncrField},
        {field::telephone, dbText, 20, P::Required, true},
        {field::otherTelephones, dbText, 200, P::AllowZeroLength, true},
        {field::firstName, dbText, 20, P::AllowZeroLength, false},
        {field::address, dbText, 200, P::AllowZeroLength, true},
        {field::info, dbText, 200, P::AllowZeroLength, true},
        {field::email, dbText, 50, P::AllowZeroLength, true},
        {field::lastName, dbText, 50, P::Required, true},
    };
    return fields;
}

const QList<IndexLayout>& directoryIndexes() {
    static const QList<IndexLayout> indexes = {
        {QStringLiteral("MyIndex"), field::primary, true},
        {QStringLiteral("MyIndex2"), field::telephone, false},
    };
    return indexes;
}

void setFieldProperty(engine::Field& field, const FieldLayout& layout) {
    switch (layout.property) {
    case FieldProperty::Attributes:
        field.Attributes = layout.value;
        break;
    case FieldProperty::Required:
        field.Required = layout.value != 0;
        break;
    case FieldProperty::AllowZeroLength:
        field.AllowZeroLength = layout.value != 0;
        break;
    }
}

bool isPhoneBook(const engine::Database& db) {
    const QList<engine::TableInfo> tables = db.TableDefs();
    if (tables.size() != phoneBookTableDefCount)
        return false;
    // A table that is more than data (a computed column, an expression default, the row key's
    // name taken) came from another program and would run its code or mislead the browser.
    if (!std::all_of(tables.begin(), tables.end(),
                     [](const engine::TableInfo& table) { return table.DataOnly; }))
        return false;
    return std::any_of(tables.begin(), tables.end(), [](const engine::TableInfo& table) {
        return table.Name == directoryTable && table.FieldCount == directoryFieldCount;
    });
}

} // namespace phonebook
