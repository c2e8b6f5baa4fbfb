// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvheaders.h"

#include "phonebook/entry.h"

#include <QHash>
#include <QRegularExpression>

namespace interop {

namespace {

using Role = CsvColumn::Role;

// Decides from the text of a column header what its cells mean. A header is tried as one of the
// phone book's own field names, then in a table of fixed names, then against the numbered pattern
// of webmail exports; the first that fits gives a role and a detail, which CsvColumns uses to read
// the rows. Table entries and incoming headers pass through the same normalising step, so both
// must keep using it for a lookup to succeed.
struct Header {
    // Written here as people see it, accents and capitals included; it is normalised when the
    // lookup table is built.
    const char* header;
    Role role;
    // What it means depends on the role: the kinds of a Phone, separated by commas; the property
    // name of an Extra; the key that joins the parts of one address; which part of the date a
    // BirthPart is; for Unknown, the value not worth reporting. Empty where the role says enough.
    const char* detail;
};

// Header → what it holds. Kinds of numbers are those Other_Telephones shows ("cell: ...").
// A header that two layouts use for different things is listed once, for the layout that
// has no other header for it ("Title" is a name prefix there; "Job Title" the title).
const Header headers[] = {
    // Names
    {"First Name", Role::GivenName, ""},
    {"Given Name", Role::GivenName, ""},
    {"Last Name", Role::FamilyName, ""},
    {"Family Name", Role::FamilyName, ""},
    {"Surname", Role::FamilyName, ""},
    {"Name", Role::FormattedName, ""},
    {"Display Name", Role::FormattedName, ""},
    {"Full Name", Role::FormattedName, ""},
    {"File As", Role::Silent, ""},
    {"Middle Name", Role::Extra, "MIDDLE"},
    {"Additional Name", Role::Extra, "MIDDLE"},
    {"Title", Role::Extra, "PREFIX"},
    {"Name Prefix", Role::Extra, "PREFIX"},
    {"Suffix", Role::Extra, "SUFFIX"},
    {"Name Suffix", Role::Extra, "SUFFIX"},
    {"Nickname", Role::Extra, "NICKNAME"},
    {"Initials", Role::Silent, ""},
    // Numbers
    {"Primary Phone", Role::Phone, "pref"},
    {"Primary", Role::Phone, "pref"},
    {"Mobile Phone", Role::Phone, "cell"},
    {"Mobile Number", Role::Phone, "cell"},
    {"Mobile", Role::Phone, "cell"},
    {"Home Phone", Role::Phone, "home"},
    {"Home Phone 2", Role::Phone, "home"},
    {"Home", Role::Phone, "home"},
    {"Business Phone", Role::Phone, "work"},
    {"Business Phone 2", Role::Phone, "work"},
    {"Work Phone", Role::Phone, "work"},
    {"Work", Role::Phone, "work"},
    {"Company Main Phone", Role::Phone, "work,main"},
    {"Assistant's Phone", Role::Phone, "assistant"},
    {"Car Phone", Role::Phone, "car"},
    {"Callback", Role::Phone, "callback"},
    {"ISDN", Role::Phone, "isdn"},
    {"Radio Phone", Role::Phone, "radio"},
    {"TTY/TDD Phone", Role::Phone, "textphone"},
    {"Telex", Role::Phone, "telex"},
    {"Other Phone", Role::Phone, ""},
    {"Other", Role::Phone, ""},
    {"Phone", Role::Phone, ""},
    {"Home Fax", Role::Phone, "home,fax"},
    {"Business Fax", Role::Phone, "work,fax"},
    {"Other Fax", Role::Phone, "fax"},
    {"Fax", Role::Phone, "fax"},
    {"Fax Number", Role::Phone, "fax"},
    {"Pager", Role::Phone, "pager"},
    {"Pager Number", Role::Phone, "pager"},
    // E-mail
    {"E-mail Address", Role::Email, ""},
    {"E-mail 2 Address", Role::Email, ""},
    {"E-mail 3 Address", Role::Email, ""},
    {"E-mail Type", Role::Silent, ""},
    {"E-mail 2 Type", Role::Silent, ""},
    {"E-mail 3 Type", Role::Silent, ""},
    {"E-mail Display Name", Role::Silent, ""},
    {"E-mail 2 Display Name", Role::Silent, ""},
    {"E-mail 3 Display Name", Role::Silent, ""},
    {"Email", Role::Email, ""},
    {"E-mail", Role::Email, ""},
    {"Email Address", Role::Email, ""},
    {"Primary Email", Role::Email, ""},
    {"Secondary Email", Role::Email, ""},
    {"Alternate Email 1", Role::Email, ""},
    {"Alternate Email 2", Role::Email, ""},
    // Addresses: the home one goes to Address, the others to Info
    {"Home Address", Role::AddressPart, "home"},
    {"Home Address 2", Role::AddressPart, "home"},
    {"Home Street", Role::AddressPart, "home"},
    {"Home Street 2", Role::AddressPart, "home"},
    {"Home Street 3", Role::AddressPart, "home"},
    {"Home Address PO Box", Role::AddressPart, "home"},
    {"Home City", Role::AddressPart, "home"},
    {"Home State", Role::AddressPart, "home"},
    {"Home Postal Code", Role::AddressPart, "home"},
    {"Home ZIP", Role::AddressPart, "home"},
    {"Home ZipCode", Role::AddressPart, "home"},
    {"Home Country", Role::AddressPart, "home"},
    {"Home Country/Region", Role::AddressPart, "home"},
    {"Business Street", Role::AddressPart, "work"},
    {"Business Street 2", Role::AddressPart, "work"},
    {"Business Street 3", Role::AddressPart, "work"},
    {"Business Address PO Box", Role::AddressPart, "work"},
    {"Business City", Role::AddressPart, "work"},
    {"Business State", Role::AddressPart, "work"},
    {"Business Postal Code", Role::AddressPart, "work"},
    {"Business Country/Region", Role::AddressPart, "work"},
    {"Work Address", Role::AddressPart, "work"},
    {"Work Address 2", Role::AddressPart, "work"},
    {"Work City", Role::AddressPart, "work"},
    {"Work State", Role::AddressPart, "work"},
    {"Work ZIP", Role::AddressPart, "work"},
    {"Work ZipCode", Role::AddressPart, "work"},
    {"Work Country", Role::AddressPart, "work"},
    {"Other Street", Role::AddressPart, "other"},
    {"Other Street 2", Role::AddressPart, "other"},
    {"Other Street 3", Role::AddressPart, "other"},
    {"Other Address PO Box", Role::AddressPart, "other"},
    {"Other City", Role::AddressPart, "other"},
    {"Other State", Role::AddressPart, "other"},
    {"Other Postal Code", Role::AddressPart, "other"},
    {"Other Country/Region", Role::AddressPart, "other"},
    // The rest of a person
    {"Notes", Role::Note, ""},
    {"Note", Role::Note, ""},
    {"Comments", Role::Note, ""},
    {"Company", Role::Extra, "ORG"},
    {"Organization", Role::Extra, "ORG"},
    {"Organization Name", Role::Extra, "ORG"},
    {"Department", Role::Extra, "ORG"},
    {"Organization Department", Role::Extra, "ORG"},
    {"Job Title", Role::Extra, "TITLE"},
    {"Organization Title", Role::Extra, "TITLE"},
    {"Birthday", Role::Extra, "BDAY"},
    {"Birth Year", Role::BirthPart, "year"},
    {"Birth Month", Role::BirthPart, "month"},
    {"Birth Day", Role::BirthPart, "day"},
    {"Anniversary", Role::Extra, "ANNIVERSARY"},
    {"Web Page", Role::Extra, "URL"},
    {"Web Page 1", Role::Extra, "URL"},
    {"Web Page 2", Role::Extra, "URL"},
    {"Personal Website", Role::Extra, "URL"},
    {"Business Website", Role::Extra, "URL"},
    {"Categories", Role::Categories, ""},
    {"Category", Role::Categories, ""},
    {"Labels", Role::Categories, ""},
    {"Group Membership", Role::Categories, ""},
    // Values a desktop mail program writes into every row when nothing was set
    {"Gender", Role::Unknown, "Unspecified"},
    {"Priority", Role::Unknown, "Normal"},
    {"Sensitivity", Role::Unknown, "Normal"},
    {"Private", Role::Unknown, "False"},

    // The same headers as Greek exports write them
    {"Όνομα", Role::GivenName, ""},
    {"Επώνυμο", Role::FamilyName, ""},
    {"Ονοματεπώνυμο", Role::FormattedName, ""},
    {"Εμφανιζόμενο όνομα", Role::FormattedName, ""},
    {"Μεσαίο όνομα", Role::Extra, "MIDDLE"},
    {"Τίτλος", Role::Extra, "PREFIX"},
    {"Επίθημα", Role::Extra, "SUFFIX"},
    {"Ψευδώνυμο", Role::Extra, "NICKNAME"},
    {"Κύριο τηλέφωνο", Role::Phone, "pref"},
    {"Κινητό τηλέφωνο", Role::Phone, "cell"},
    {"Κινητό", Role::Phone, "cell"},
    {"Τηλέφωνο οικίας", Role::Phone, "home"},
    {"Τηλέφωνο οικίας 2", Role::Phone, "home"},
    {"Τηλέφωνο εργασίας", Role::Phone, "work"},
    {"Τηλέφωνο εργασίας 2", Role::Phone, "work"},
    {"Κεντρικό τηλέφωνο εταιρείας", Role::Phone, "work,main"},
    {"Τηλέφωνο βοηθού", Role::Phone, "assistant"},
    {"Τηλέφωνο αυτοκινήτου", Role::Phone, "car"},
    {"Άλλο τηλέφωνο", Role::Phone, ""},
    {"Τηλέφωνο", Role::Phone, ""},
    {"Φαξ οικίας", Role::Phone, "home,fax"},
    {"Φαξ εργασίας", Role::Phone, "work,fax"},
    {"Άλλο φαξ", Role::Phone, "fax"},
    {"Φαξ", Role::Phone, "fax"},
    {"Βομβητής", Role::Phone, "pager"},
    {"Διεύθυνση ηλεκτρονικού ταχυδρομείου", Role::Email, ""},
    {"Διεύθυνση ηλεκτρονικού ταχυδρομείου 2", Role::Email, ""},
    {"Διεύθυνση ηλεκτρονικού ταχυδρομείου 3", Role::Email, ""},
    {"Ηλεκτρονικό ταχυδρομείο", Role::Email, ""},
    {"Διεύθυνση", Role::AddressPart, "home"},
    {"Οδός (οικία)", Role::AddressPart, "home"},
    {"Πόλη (οικία)", Role::AddressPart, "home"},
    {"Νομός (οικία)", Role::AddressPart, "home"},
    {"Ταχυδρομικός κώδικας (οικία)", Role::AddressPart, "home"},
    {"Χώρα/Περιοχή (οικία)", Role::AddressPart, "home"},
    {"Οδός (εργασία)", Role::AddressPart, "work"},
    {"Πόλη (εργασία)", Role::AddressPart, "work"},
    {"Νομός (εργασία)", Role::AddressPart, "work"},
    {"Ταχυδρομικός κώδικας (εργασία)", Role::AddressPart, "work"},
    {"Χώρα/Περιοχή (εργασία)", Role::AddressPart, "work"},
    {"Σημειώσεις", Role::Note, ""},
    {"Εταιρεία", Role::Extra, "ORG"},
    {"Τμήμα", Role::Extra, "ORG"},
    {"Τίτλος εργασίας", Role::Extra, "TITLE"},
    {"Γενέθλια", Role::Extra, "BDAY"},
    {"Επέτειος", Role::Extra, "ANNIVERSARY"},
    {"Ιστοσελίδα", Role::Extra, "URL"},
    {"Κατηγορίες", Role::Categories, ""},
};

// Case, accents and spacing vary between exports of one layout.
QString normalised(const QString& header) {
    // The decomposed form splits an accented letter into the letter and its mark, which the next
    // line can then remove; a composed "ό" is a single character and would keep its accent. So
    // "Κινητό", "ΚΙΝΗΤΟ" and " κινητό " all become "κινητο". `simplified()` also turns inner runs
    // of spaces into one.
    QString text = header.simplified().toCaseFolded().normalized(QString::NormalizationForm_D);
    text.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return text;
}

const QHash<QString, CsvColumn>& knownHeaders() {
    // Built at the first lookup and kept for the life of the program, so the reference returned
    // and iterators into it stay valid.
    static const QHash<QString, CsvColumn> known = [] {
        QHash<QString, CsvColumn> all;
        // Two entries that normalise to the same text would share one key, and the later would
        // replace the earlier. A new header that differs from a listed one only in case, accents
        // or spacing therefore needs no entry.
        for (const Header& header : headers)
            all.insert(normalised(QString::fromUtf8(header.header)),
                       {header.role, QString::fromUtf8(header.detail)});
        return all;
    }();
    return known;
}

// The webmail layouts' numbered columns: "Phone 1 - Value" beside "Phone 1 - Label" (or
// "- Type" in the older layout), "Address 2 - Formatted", "Organization 1 - Name" ...
CsvColumn numberedColumn(const QString& header) {
    // Matched against the normalised header, so the names compared below must be lower case and
    // without accents. "Phone 1 - Value" gives the kind "phone", the number "1" and the part
    // "value". A header without a number and " - ", such as "Home Phone 2", does not match and
    // needs its own entry in the table.
    static const QRegularExpression numbered(QStringLiteral("^(.+) (\\d+) - (.+)$"));
    const QRegularExpressionMatch match = numbered.match(normalised(header));
    if (!match.hasMatch())
        return {};
    const QString kind = match.captured(1);
    // The number stays in the group, as it ties columns of one item together: "phone 1" is the
    // detail of both the value and the label column, and CsvColumns finds the label of a number by
    // comparing the two. Without it, the second number would get the first one's label.
    const QString group = kind + ' ' + match.captured(2);
    const QString part = match.captured(3);
    const bool label = part == QLatin1String("label") || part == QLatin1String("type");
    // Only phones keep their label, because it gives the number its kinds and may mark it as
    // preferred. A further part that is neither value nor label is Unknown, so what it holds is
    // named in `leftOut`.
    if (kind == QLatin1String("phone"))
        return {part == QLatin1String("value") ? Role::NumberedPhone
                : label                        ? Role::NumberedLabel
                                               : Role::Unknown,
                group};
    // The group is not needed here: each e-mail address goes into one list in column order, and
    // the values of the website columns are gathered under URL. Their labels have no place in a
    // contact and are passed over without a report.
    if (kind == QLatin1String("e-mail") || kind == QLatin1String("website"))
        return label ? CsvColumn{Role::Silent, {}}
               : part == QLatin1String("value")
                   ? CsvColumn{kind == QLatin1String("e-mail") ? Role::Email : Role::Extra,
                               kind == QLatin1String("e-mail") ? QString() : QStringLiteral("URL")}
                   : CsvColumn{};
    if (kind == QLatin1String("address")) {
        if (label)
            return {Role::Silent, {}};
        // Both roles carry the same group, such as "address 2", which lets CsvColumns prefer the
        // formatted text and fall back on the parts. Any part other than "formatted" counts as an
        // address line, whatever its name, and the lines keep the order of the columns.
        return {part == QLatin1String("formatted") ? Role::Address : Role::AddressPart, group};
    }
    if (kind == QLatin1String("organization")) {
        // The name and the department share ORG, as "Company" and "Department" do in the table.
        // The number is dropped, so the values of "Organization 1" and "Organization 2" are
        // gathered into the same property.
        if (part == QLatin1String("name") || part == QLatin1String("department"))
            return {Role::Extra, QStringLiteral("ORG")};
        if (part == QLatin1String("title"))
            return {Role::Extra, QStringLiteral("TITLE")};
        if (label)
            return {Role::Silent, {}};
    }
    // Reached by kinds not handled above and by organization parts without a property here.
    return {};
}

} // namespace

CsvColumn CsvHeaders::columnFor(const QString& header) {
    // Our own names come first, so that an exported file is read back field by field even if the
    // table lists the same word. Only case and outer spaces are forgiven here, not accents or
    // inner spacing. A single match matters for the whole file, as CsvColumns then ignores each
    // column that is not a field.
    for (const QString& field : phonebook::Entry::fieldNames())
        if (header.trimmed().compare(field, Qt::CaseInsensitive) == 0)
            return {Role::Field, field};
    // "  business   PHONE" is looked up as "business phone" and found as a Phone of kind "work".
    const auto it = knownHeaders().constFind(normalised(header));
    // The table wins over the pattern, so an exact entry could override a numbered header. The
    // header goes on as given, since `numberedColumn` normalises it itself.
    return it != knownHeaders().constEnd() ? *it : numberedColumn(header);
}

} // namespace interop
