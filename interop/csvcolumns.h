// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "contact.h"
#include "csvheaders.h"

#include <QList>
#include <QStringList>

namespace interop {

// The columns of a CSV file, read from its header row (CsvHeaders says what each holds), and
// its rows read through them into contacts. What a row holds in a column we do not know is
// named in the contact's `leftOut`.
class CsvColumns {
public:
    explicit CsvColumns(const QStringList& header);

    int knownCount() const;
    Contact contactOf(const QStringList& row) const;

private:
    QString labelFor(const QStringList& row, const QString& group) const;

    QStringList m_headers;
    QList<CsvColumn> m_columns;
    bool m_ours = false; // the header is our own export's: its fields are the entry
};

} // namespace interop
