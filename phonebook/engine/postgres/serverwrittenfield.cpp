// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverwrittenfield.h"

#include "constants.h"
#include "serverorderkey.h"
#include "serverquery.h"

namespace engine {

// Pairs the columns a field's write sets with their values, deciding once, at construction, which
// derived columns apply.
ServerWrittenField::ServerWrittenField(const ServerTable& table, const Field& field)
    : m_name(field.Name), m_ordered(table.orderedFields.contains(field.Name, Qt::CaseInsensitive)),
      m_folded(field.Type == dbText) {}

QStringList ServerWrittenField::columns() const {
    QStringList columns{quoted(m_name)};
    if (m_ordered)
        columns << orderColumn(m_name);
    if (m_folded)
        columns << foldColumn(m_name);
    return columns;
}

// Must test the same flags in the same order as columns(), as values match columns by position: an
// ordered text field yields value, order key, fold.
void ServerWrittenField::addValues(const QVariant& value, QVariantList& values) const {
    values << value;
    if (m_ordered)
        values << serverOrderKey(value);
    // A null value gets a NULL fold, not the fold of an empty text.
    if (m_folded)
        values << (value.isValid() && !value.isNull() ? QVariant(serverFold(value.toString()))
                                                      : QVariant());
}

} // namespace engine
