// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvcolumns.h"

#include "contactmapping.h"
#include "spreadsheetcell.h"

#include "phonebook/entry.h"

namespace interop {

namespace {

using Role = CsvColumn::Role;

// Several values in one cell are separated so in webmail exports.
const QString multiple = QStringLiteral(" ::: ");

// A webmail label ("Mobile", "Work Fax", "* Home") as the kinds Other_Telephones shows.
QStringList kindsOf(const QString& label) {
    QStringList kinds;
    // The star goes before the split, so that "* Work Fax" gives "work" and "fax" and no kind of
    // its own. Words other than the two renamed below pass through in lower case.
    for (QString word : label.toLower().remove('*').split(' ', Qt::SkipEmptyParts)) {
        if (word == QLatin1String("mobile"))
            word = QStringLiteral("cell");
        else if (word == QLatin1String("business"))
            word = QStringLiteral("work");
        kinds << word;
    }
    return kinds;
}

// The groups a webmail file lists as "* myContacts" and "* starred" are its own.
QStringList categoriesOf(const QString& value) {
    QStringList categories;
    // A semicolon separates only where the webmail separator is absent, so a group name with a
    // semicolon in it survives in a webmail cell. "* myContacts ::: Friends" gives just "Friends";
    // "Family;Work" gives both names.
    for (const QString& part : value.split(
             value.contains(multiple) ? multiple : QStringLiteral(";"), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty() && !name.startsWith('*'))
            categories << name;
    }
    return categories;
}

// Values that belong together under one key: the lines of one address, or the values of one
// property. A list of these, not a hash, keeps the keys in the order the columns first named them.
struct Gathered {
    QString key;
    QStringList parts;
};

void gather(QList<Gathered>& list, const QString& key, const QString& part) {
    for (Gathered& gathered : list)
        if (gathered.key == key) {
            gathered.parts << part;
            return;
        }
    list << Gathered{key, {part}};
}

// A spreadsheet marks no number as the one to call; its columns come in the layout's order
// (an assistant's before the person's own). The person's own numbers go first, faxes and
// pagers last.
int rankOf(const Phone& phone) {
    static const QStringList ranked = {QStringLiteral("pref"), QStringLiteral("cell"),
                                       QStringLiteral("home"), QStringLiteral("work")};
    // Tested before `preferred`, so a fax ranks last (5) even when its label has a star. A
    // preferred number is 0, "cell" 1, "home" 2 and "work" 3.
    if (phone.types.contains(QLatin1String("fax")) || phone.types.contains(QLatin1String("pager")))
        return int(ranked.size()) + 1;
    if (phone.preferred)
        return 0;
    // Only a number with a single kind is looked up: "work,main" has two, so a company's
    // switchboard gets 4, behind the person's direct "work" number. "assistant" and a number
    // without kinds get 4 as well.
    const qsizetype rank = phone.types.size() == 1 ? ranked.indexOf(phone.types[0]) : -1;
    return rank < 0 ? int(ranked.size()) : int(rank);
}

QString birthday(const QString& year, const QString& month, const QString& day) {
    // A month without a day, or a day without a month, makes no date, so only the year is kept,
    // which may be empty too.
    if (month.isEmpty() || day.isEmpty())
        return year;
    const QString monthDay = QStringLiteral("%1-%2")
                                 .arg(month.toInt(), 2, 10, QChar('0'))
                                 .arg(day.toInt(), 2, 10, QChar('0'));
    // "1980", "3", "7" become "1980-03-07"; without the year the result is "--03-07", the vCard
    // way to write a birthday of unknown year.
    return year.isEmpty() ? "--" + monthDay : year + '-' + monthDay;
}

} // namespace

CsvColumns::CsvColumns(const QStringList& header) {
    // `m_headers` and `m_columns` grow together, so that one index serves both and the cells of a
    // row. One column with the role Field is enough to make the whole file ours.
    for (const QString& name : header) {
        m_headers << name.trimmed();
        m_columns << CsvHeaders::columnFor(name);
        m_ours = m_ours || m_columns.constLast().role == Role::Field;
    }
}

int CsvColumns::knownCount() const {
    // Silent columns count as known, as their meaning is; those listed with a default value to
    // ignore, such as "Priority", do not.
    return int(std::count_if(m_columns.begin(), m_columns.end(),
                             [](const CsvColumn& column) { return column.role != Role::Unknown; }));
}

QString CsvColumns::labelFor(const QStringList& row, const QString& group) const {
    // The label may stand before or after its number, so the whole header is searched. `value(i)`
    // gives an empty string where the row is shorter than the header.
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].role == Role::NumberedLabel && m_columns[i].detail == group)
            return SpreadsheetCell::unguarded(row.value(i)).trimmed();
    return {};
}

// Sorts the cells by role into the contact and some collecting lists first, then builds addresses,
// phone order and extras from those lists, since they depend on several columns. Blank cells are
// passed over, so they neither overwrite a value nor appear in `leftOut`.
Contact CsvColumns::contactOf(const QStringList& row) const {
    Contact contact;
    phonebook::Entry ours;
    QList<Gathered> addressParts;
    QList<Gathered> wholeAddresses;
    QList<Gathered> extras;
    QString birth[3]; // year, month, day
    for (qsizetype i = 0; i < m_columns.size() && i < row.size(); ++i) {
        const QString value = SpreadsheetCell::unguarded(row[i]);
        if (value.trimmed().isEmpty())
            continue;
        const CsvColumn& column = m_columns[i];
        if (m_ours && column.role != Role::Field) {
            // Our own export writes nothing else: another column would be a second reading.
            contact.leftOut << m_headers[i];
            continue;
        }
        switch (column.role) {
        case Role::Unknown:
            // For an unknown column `detail` is the value that says nothing: "Normal" under
            // "Priority" is dropped silently, "High" is reported. Without a detail, whatever the
            // cell holds is reported.
            if (value.trimmed() != column.detail)
                contact.leftOut << m_headers[i];
            break;
        case Role::Silent:
        case Role::NumberedLabel:
            break;
        case Role::Field:
            ours.setValue(column.detail, value);
            break;
        case Role::FamilyName:
            contact.familyName = value;
            break;
        case Role::GivenName:
            contact.givenName = value;
            break;
        case Role::FormattedName:
            if (contact.formattedName.isEmpty())
                contact.formattedName = value;
            break;
        case Role::Phone:
            // "work,fax" becomes two kinds. "pref" stays among the kinds as well as setting the
            // flag; ContactMapping leaves it out of the lines it writes.
            contact.phones << Phone{value, column.detail.split(',', Qt::SkipEmptyParts),
                                    column.detail == QLatin1String("pref")};
            break;
        case Role::NumberedPhone: {
            // "* Mobile" marks the preferred number.
            const QString label = labelFor(row, column.detail);
            // The numbers of one cell share its label, so each of them gets the same kinds and the
            // same preferred flag.
            for (const QString& number : value.split(multiple, Qt::SkipEmptyParts))
                contact.phones << Phone{number, kindsOf(label), label.startsWith('*')};
            break;
        }
        case Role::Email:
            contact.emails << value.split(multiple, Qt::SkipEmptyParts);
            break;
        case Role::Address:
            gather(wholeAddresses, column.detail, value.trimmed());
            break;
        case Role::AddressPart:
            gather(addressParts, column.detail, value.trimmed());
            break;
        case Role::Note:
            contact.note = value;
            break;
        case Role::Extra:
            gather(extras, column.detail, value.trimmed());
            break;
        case Role::BirthPart:
            birth[column.detail == QLatin1String("year")    ? 0
                  : column.detail == QLatin1String("month") ? 1
                                                            : 2] = value.trimmed();
            break;
        case Role::Categories:
            if (const QStringList names = categoriesOf(value); !names.isEmpty())
                gather(extras, QStringLiteral("CATEGORIES"), names.join(QLatin1String(", ")));
            break;
        }
    }
    if (m_ours) {
        // `toContact` splits our Info and Other_Telephones texts back into properties and kinds.
        // It knows nothing of columns, so `leftOut` is carried over by hand.
        Contact entry = ContactMapping::toContact(ours);
        entry.leftOut = contact.leftOut;
        return entry;
    }
    // The home address first: it is the one the Address field keeps.
    for (const Gathered& parts : addressParts) {
        // A file can give an address both whole and in parts ("Address 1 - Formatted" beside
        // "Address 1 - City"). The parts are used only when no whole text has the same key;
        // otherwise the address would appear twice.
        const auto whole = std::find_if(wholeAddresses.begin(), wholeAddresses.end(),
                                        [&](const Gathered& g) { return g.key == parts.key; });
        if (whole == wholeAddresses.end())
            wholeAddresses << Gathered{parts.key, {parts.parts.join('\n')}};
    }
    // Stable, so the other addresses keep their order. Webmail keys such as "address 1" are not
    // "home", and the first of those stays first.
    std::stable_partition(wholeAddresses.begin(), wholeAddresses.end(),
                          [](const Gathered& g) { return g.key == QLatin1String("home"); });
    for (const Gathered& address : wholeAddresses)
        contact.addresses << address.parts.join('\n');
    // Stable, so numbers of equal rank stay in column order. Columns for assistant, work and cell
    // (4, 3, 1) come out as cell, work, assistant, and ContactMapping tries them in that order
    // when none is preferred.
    std::stable_sort(contact.phones.begin(), contact.phones.end(),
                     [](const Phone& a, const Phone& b) { return rankOf(a) < rankOf(b); });
    if (const QString born = birthday(birth[0], birth[1], birth[2]); !born.isEmpty())
        gather(extras, QStringLiteral("BDAY"), born);
    // Columns that share a property end up in one value: "Company" and "Department" give one ORG,
    // such as "Bakery; Sales".
    for (const Gathered& extra : extras)
        contact.extras << std::pair(extra.key, extra.parts.join(QLatin1String("; ")));
    return contact;
}

} // namespace interop
