// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

namespace engine {
class Recordset;
}

namespace interop {

// The fields of one phone-book entry by their names in `Directory` (phonebook::field),
// `Primary` left out.
class Entry {
public:
    // The fields in the table's order.
    static const QStringList& fieldNames();
    // The field's size in characters.
    static int sizeOf(const QString& field);

    static Entry fromCurrentRow(const engine::Recordset& recordset);

    QString value(const QString& field) const { return m_values.value(field); }
    void setValue(const QString& field, const QString& text) { m_values.insert(field, text); }

    friend bool operator==(const Entry&, const Entry&) = default;

private:
    QHash<QString, QString> m_values;
};

} // namespace interop
