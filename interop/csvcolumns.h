// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "contact.h"

#include <QList>
#include <QStringList>

namespace interop {

// What each column of a CSV file holds, read from its header row: our own field names (as
// our export writes them) or the headers that webmail and desktop address books export.
// Columns we do not know are passed over.
class CsvColumns {
public:
    explicit CsvColumns(const QStringList& header);

    bool knowsAny() const;
    Contact contactOf(const QStringList& row) const;

private:
    enum class Role {
        Ignored,
        Field, // one of the phone book's fields, by name
        FamilyName,
        GivenName,
        FormattedName,
        Phone,         // a number of the kind in `detail`
        NumberedPhone, // "Phone 1 - Value": its kind is in the "Phone 1 - Type" column
        NumberedType,  // "Phone 1 - Type"
        Email,         // may hold several, separated by " ::: "
        AddressPart,   // parts of one address, joined in column order
        Note,
        Extra // a property without a field: ORG, TITLE, BDAY, URL in `detail`
    };
    struct Column {
        Role role = Role::Ignored;
        QString detail;
    };
    static Column columnFor(const QString& header);
    QString typeFor(const QStringList& row, const QString& group) const;

    QList<Column> m_columns;
};

} // namespace interop
