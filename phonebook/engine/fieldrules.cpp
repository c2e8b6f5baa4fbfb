// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fieldrules.h"

#include "constants.h"
#include "failure.h"

#include <algorithm>

namespace engine {

namespace {

// Counts code points rather than UTF-16 units: a character outside the Basic Multilingual Plane
// has size 2 with one low surrogate, so it counts as 2 - 1 = 1. A combining mark still counts by
// itself.
qsizetype characterCount(const QString& text) {
    return text.size() -
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

} // namespace

// The result points into `fields`, so it holds only while that list lives unchanged.
const Field* fieldNamed(const QList<Field>& fields, const QString& name) {
    for (const Field& field : fields)
        if (field.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

const Field& indexedField(const QList<Field>& fields, const Index& index, const QString& named,
                          const QString& table) {
    const Field* field = fieldNamed(fields, named);
    if (!field)
        fail(Err::ItemNotFound,
             QStringLiteral("The index '%1' names '%2', which is no field of '%3'.")
                 .arg(index.Name, named, table));
    // fail() throws, so `field` is not null here.
    return *field;
}

QVariant valueFor(const Field& field, const QVariant& value) {
    if (field.Attributes & dbAutoIncrField)
        fail(Err::NotUpdatable,
             QStringLiteral("The field '%1' cannot be updated.").arg(field.Name));
    // Both kinds of null become an invalid QVariant, the one form of Null that checkFieldRules()
    // tests for.
    if (!value.isValid() || value.isNull())
        return {};
    if (field.Type == dbText)
        return value.toString();
    // Text that reads as a whole number is converted, so "42" is kept as 42, while "4x" fails.
    bool isNumber = false;
    QVariant number = QVariant::fromValue<qlonglong>(value.toLongLong(&isNumber));
    if (!isNumber)
        fail(Err::TypeMismatch, QStringLiteral("'%1' is not a number for the field '%2'.")
                                    .arg(value.toString(), field.Name));
    return number;
}

void checkFieldRules(const QString& table, const Field& field, const QVariant& value) {
    // valueFor() refuses to set such a field, so a missing value is no breach even when it is
    // Required.
    if (field.Attributes & dbAutoIncrField)
        return;
    // Named only for a failure: a bulk load checks every field of every row.
    const auto name = [&] { return table + '.' + field.Name; };
    if (!value.isValid()) {
        if (field.Required)
            failRequired(name());
        return;
    }
    if (field.Type != dbText)
        return;
    const QString text = value.toString();
    if (text.isEmpty() && !field.AllowZeroLength)
        failZeroLength(name());
    // Text of exactly Size characters passes.
    if (characterCount(text) > field.Size)
        failTooLong(name());
}

} // namespace engine
