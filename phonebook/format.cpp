#include "format.h"

#include "database.h"

#include <algorithm>

namespace phonebook {

namespace {
// The engine keeps four table definitions of its own in every file.
constexpr int phoneBookTableDefCount = 5;
constexpr int directoryFieldCount = 8;
} // namespace

const QList<FieldSpec>& directoryFields() {
    using engine::dbLong;
    using engine::dbText;
    using P = FieldProperty;
    static const QList<FieldSpec> fields = {
        {QStringLiteral("Primary"), dbLong, 0, P::Attributes, engine::dbAutoIncrField},
        {QStringLiteral("Telephone"), dbText, 20, P::Required, true},
        {QStringLiteral("Other_Telephones"), dbText, 200, P::AllowZeroLength, true},
        {QStringLiteral("FirstName"), dbText, 20, P::AllowZeroLength, false},
        {QStringLiteral("Address"), dbText, 200, P::AllowZeroLength, true},
        {QStringLiteral("Info"), dbText, 200, P::AllowZeroLength, true},
        {QStringLiteral("E-Mail"), dbText, 50, P::AllowZeroLength, true},
        {QStringLiteral("LastName"), dbText, 50, P::Required, true},
    };
    return fields;
}

const QList<IndexSpec>& directoryIndexes() {
    static const QList<IndexSpec> indexes = {
        {QStringLiteral("MyIndex"), QStringLiteral("Primary"), true},
        {QStringLiteral("MyIndex2"), QStringLiteral("Telephone"), false},
    };
    return indexes;
}

void setFieldProperty(engine::Field& field, const FieldSpec& spec) {
    switch (spec.property) {
    case FieldProperty::Attributes:
        field.Attributes = spec.value;
        break;
    case FieldProperty::Required:
        field.Required = spec.value != 0;
        break;
    case FieldProperty::AllowZeroLength:
        field.AllowZeroLength = spec.value != 0;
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
