// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvcolumns.h"

#include "contactmapping.h"
#include "entry.h"

#include <QHash>
#include <QRegularExpression>

namespace interop {

namespace {

// "Phone 1 - Value" and "Phone 1 - Type" (the webmail export of numbered values).
const QRegularExpression& numbered() {
    // Three captures: the kind, the number and the part, so "Phone 1 - Value" gives "Phone", "1"
    // and "Value". The part must be a single word: a header ending in two words does not match.
    static const QRegularExpression pattern(
        QStringLiteral("^(phone|e-mail|website|organization|address) (\\d+) - (\\w+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

// Tries three sources in order and takes the first that matches: the phone book's own field names,
// the table of fixed headers, then the numbered pattern. A header that none of them takes gets a
// default Column.
CsvColumns::Column CsvColumns::columnFor(const QString& rawHeader) {
    const QString header = rawHeader.trimmed();
    // The detail is the field's own spelling, not the header's, because contactOf() passes it to
    // Entry::setValue() as the name.
    for (const QString& field : Entry::fieldNames())
        if (header.compare(field, Qt::CaseInsensitive) == 0)
            return {Role::Field, field};
    // Keys must be lower case, since the header is lowered before the lookup. The detail depends
    // on the role: comma-separated kinds for a phone, the property name that starts the line in
    // Info for an extra.
    static const QHash<QString, Column> known = {
        {QStringLiteral("first name"), {Role::GivenName, {}}},
        {QStringLiteral("given name"), {Role::GivenName, {}}},
        {QStringLiteral("last name"), {Role::FamilyName, {}}},
        {QStringLiteral("family name"), {Role::FamilyName, {}}},
        {QStringLiteral("surname"), {Role::FamilyName, {}}},
        {QStringLiteral("name"), {Role::FormattedName, {}}},
        {QStringLiteral("display name"), {Role::FormattedName, {}}},
        {QStringLiteral("full name"), {Role::FormattedName, {}}},
        {QStringLiteral("primary phone"), {Role::Phone, QStringLiteral("pref")}},
        {QStringLiteral("mobile phone"), {Role::Phone, QStringLiteral("cell")}},
        {QStringLiteral("mobile number"), {Role::Phone, QStringLiteral("cell")}},
        {QStringLiteral("home phone"), {Role::Phone, QStringLiteral("home")}},
        {QStringLiteral("home phone 2"), {Role::Phone, QStringLiteral("home")}},
        {QStringLiteral("business phone"), {Role::Phone, QStringLiteral("work")}},
        {QStringLiteral("business phone 2"), {Role::Phone, QStringLiteral("work")}},
        {QStringLiteral("work phone"), {Role::Phone, QStringLiteral("work")}},
        {QStringLiteral("other phone"), {Role::Phone, {}}},
        {QStringLiteral("phone"), {Role::Phone, {}}},
        {QStringLiteral("home fax"), {Role::Phone, QStringLiteral("home,fax")}},
        {QStringLiteral("business fax"), {Role::Phone, QStringLiteral("work,fax")}},
        {QStringLiteral("fax number"), {Role::Phone, QStringLiteral("fax")}},
        {QStringLiteral("pager"), {Role::Phone, QStringLiteral("pager")}},
        {QStringLiteral("pager number"), {Role::Phone, QStringLiteral("pager")}},
        {QStringLiteral("e-mail address"), {Role::Email, {}}},
        {QStringLiteral("e-mail 2 address"), {Role::Email, {}}},
        {QStringLiteral("e-mail 3 address"), {Role::Email, {}}},
        {QStringLiteral("email"), {Role::Email, {}}},
        {QStringLiteral("email address"), {Role::Email, {}}},
        {QStringLiteral("primary email"), {Role::Email, {}}},
        {QStringLiteral("secondary email"), {Role::Email, {}}},
        {QStringLiteral("home address"), {Role::AddressPart, {}}},
        {QStringLiteral("home street"), {Role::AddressPart, {}}},
        {QStringLiteral("home city"), {Role::AddressPart, {}}},
        {QStringLiteral("home postal code"), {Role::AddressPart, {}}},
        {QStringLiteral("home zipcode"), {Role::AddressPart, {}}},
        {QStringLiteral("home country"), {Role::AddressPart, {}}},
        {QStringLiteral("home country/region"), {Role::AddressPart, {}}},
        {QStringLiteral("notes"), {Role::Note, {}}},
        {QStringLiteral("note"), {Role::Note, {}}},
        {QStringLiteral("company"), {Role::Extra, QStringLiteral("ORG")}},
        {QStringLiteral("organization"), {Role::Extra, QStringLiteral("ORG")}},
        {QStringLiteral("job title"), {Role::Extra, QStringLiteral("TITLE")}},
        {QStringLiteral("birthday"), {Role::Extra, QStringLiteral("BDAY")}},
        {QStringLiteral("web page"), {Role::Extra, QStringLiteral("URL")}},
        {QStringLiteral("web page 1"), {Role::Extra, QStringLiteral("URL")}},
    };
    const auto it = known.constFind(header.toLower());
    if (it != known.constEnd())
        return *it;
    const QRegularExpressionMatch match = numbered().match(header);
    if (!match.hasMatch())
        return {};
    const QString kind = match.captured(1).toLower();
    const QString part = match.captured(3).toLower();
    // The number is kept as text and only compared for equality: "Phone 2 - Value" and "Phone 2 -
    // Type" both carry "2", which is how typeFor() pairs them.
    const QString group = match.captured(2);
    if (kind == QLatin1String("phone") && part == QLatin1String("value"))
        return {Role::NumberedPhone, group};
    if (kind == QLatin1String("phone") && part == QLatin1String("type"))
        return {Role::NumberedType, group};
    // E-mail addresses carry no kind in a Contact, so their number is dropped and a "Type" column
    // beside them falls through to the end.
    if (kind == QLatin1String("e-mail") && part == QLatin1String("value"))
        return {Role::Email, {}};
    if (kind == QLatin1String("address") && part == QLatin1String("formatted"))
        return {Role::AddressPart, {}};
    if (kind == QLatin1String("website") && part == QLatin1String("value"))
        return {Role::Extra, QStringLiteral("URL")};
    if (kind == QLatin1String("organization") && part == QLatin1String("name"))
        return {Role::Extra, QStringLiteral("ORG")};
    if (kind == QLatin1String("organization") && part == QLatin1String("title"))
        return {Role::Extra, QStringLiteral("TITLE")};
    return {};
}

// Headers without a role get an entry too, so that a position in m_columns is also the position of
// the cell in a row.
CsvColumns::CsvColumns(const QStringList& header) {
    for (const QString& name : header)
        m_columns << columnFor(name);
}

bool CsvColumns::knowsAny() const {
    return std::any_of(m_columns.begin(), m_columns.end(),
                       [](const Column& column) { return column.role != Role::Ignored; });
}

QString CsvColumns::typeFor(const QStringList& row, const QString& group) const {
    // The whole header is searched, so the type column may stand before or after its number.
    // QStringList::value() gives an empty string when the row is too short to reach that column.
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].role == Role::NumberedType && m_columns[i].detail == group)
            return row.value(i).trimmed();
    return {};
}

// Fills two results side by side, a Contact from foreign columns and an Entry from our own, and
// picks one at the end. A single column of ours in the header, if the row reaches it, decides for
// the Entry, and what the other columns gave is then left out.
Contact CsvColumns::contactOf(const QStringList& row) const {
    Contact contact;
    Entry ours;
    bool hasOurs = false;
    QStringList addressParts;
    // Several values in one cell are separated by " ::: " in webmail exports.
    const QString multiple = QStringLiteral(" ::: ");
    // Rows may be shorter or longer than the header: missing cells are not visited, and cells
    // beyond the header have no role.
    for (qsizetype i = 0; i < m_columns.size() && i < row.size(); ++i) {
        const QString& value = row[i];
        const Column& column = m_columns[i];
        switch (column.role) {
        case Role::Ignored:
        case Role::NumberedType:
            break;
        case Role::Field:
            ours.setValue(column.detail, value);
            hasOurs = true;
            break;
        case Role::FamilyName:
            contact.familyName = value;
            break;
        case Role::GivenName:
            contact.givenName = value;
            break;
        case Role::FormattedName:
            contact.formattedName = value;
            break;
        case Role::Phone:
            // "home,fax" becomes two kinds and an empty detail none. "pref" sets the flag and also
            // stays as a kind, which ContactMapping leaves out when it writes the line. Blank
            // numbers are added as well; toEntry() passes over them.
            contact.phones << Phone{value, column.detail.split(',', Qt::SkipEmptyParts),
                                    column.detail == QLatin1String("pref")};
            break;
        case Role::NumberedPhone: {
            // "* Mobile" marks the preferred number.
            QString type = typeFor(row, column.detail);
            // The star has to be tested before it is removed. "* Mobile" gives preferred and the
            // kind "Mobile"; a cell with two numbers gives two phones that share both, and
            // toEntry() takes the first preferred one that is not blank.
            const bool preferred = type.startsWith('*');
            type = type.remove('*').trimmed();
            for (const QString& number : value.split(multiple))
                contact.phones << Phone{number, {type}, preferred};
            break;
        }
        case Role::Email:
            // Column order matters: toEntry() puts the first address that is not blank in the
            // e-mail field and the others on "EMAIL: " lines in Info.
            contact.emails << value.split(multiple, Qt::SkipEmptyParts);
            break;
        case Role::AddressPart:
            // Parts are only collected here, since street, city and country come from separate
            // columns. Blank ones are left out so that the joined address has no empty lines.
            if (!value.trimmed().isEmpty())
                addressParts << value.trimmed();
            break;
        case Role::Note:
            contact.note = value;
            break;
        case Role::Extra:
            // An empty cell is added too; ContactMapping writes no Info line for a blank value.
            contact.extras << std::pair(column.detail, value);
            break;
        }
    }
    // Joined after the loop into one address, a line for each cell in column order: a street and a
    // city cell give "street\ncity".
    if (!addressParts.isEmpty())
        contact.addresses << addressParts.join('\n');
    // Our own columns are an entry as our export wrote it; read them back the same way.
    return hasOurs ? ContactMapping::toContact(ours) : contact;
}

} // namespace interop
