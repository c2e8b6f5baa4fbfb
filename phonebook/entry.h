// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace engine {
class Recordset;
}

namespace phonebook {

// One entry of `Directory`, `Primary` left out, as the list shows, copies and prints it and
// the import and export carry it: a field without a value is an empty text. The bookmark,
// where there is one, finds it again in the record set it was read from.
struct Entry {
    QByteArray bookmark;
    QString lastName;
    QString firstName;
    QString telephone;
    QString otherTelephones;
    QString email;
    QString address;
    QString info;

    // The fields by their names in `Directory` (field::...), in the table's order.
    static const QStringList& fieldNames();
    // The field's size in characters.
    static int sizeOf(const QString& field);

    // The current row's fields; no bookmark.
    static Entry fromCurrentRow(const engine::Recordset& recordset);

    // A field by its name; nothing for a name that is no field of the entry.
    QString value(const QString& field) const;
    void setValue(const QString& field, const QString& text);

    friend bool operator==(const Entry&, const Entry&) = default;
};

// A field's text of several lines (other numbers, an address) on one line, as a table or a
// message shows it: its lines joined by ", ", tabs as spaces.
QString onOneLine(const QString& text);

} // namespace phonebook
