// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "vcardlibrary.h"

#include "vcardcodec.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <memory>

namespace interop {

namespace {

// Only reached once `read` or `write` has found the library loaded.
const VCardLibrary& library() {
    return *VCardLibrary::load();
}

struct Unref {
    void operator()(gpointer object) const { library().g_object_unref(object); }
};
using VCardPtr = std::unique_ptr<EVCard, Unref>;

// The library warns on stderr about every oddity of a card; the import's summary tells the
// user what matters instead.
void quietLibraryWarnings() {
    static const bool done = [] {
        g_log_set_handler(
            "libebook-contacts", GLogLevelFlags(G_LOG_LEVEL_MASK),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
    (void)done;
}

// Set when a value of the card being read was not UTF-8 after the library decoded it (a
// CHARSET it does not know, or 8-bit text without one).
thread_local bool unreadableText = false;

QString text(const char* utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(utf8 ? utf8 : ""));
    unreadableText = unreadableText || decoder.hasError();
    return decoded;
}

QStringList valuesOf(EVCardAttribute* attribute) {
    QStringList values;
    // Address books write a URL's colon as "\:", an escape the library leaves in place.
    for (GList* v = library().e_vcard_attribute_get_values(attribute); v; v = v->next)
        values << text(static_cast<const char*>(v->data)).replace(QLatin1String("\\:"), ":");
    return values;
}

QStringList typesOf(EVCardAttribute* attribute) {
    QStringList types;
    for (GList* v = library().e_vcard_attribute_get_param(attribute, EVC_TYPE); v; v = v->next)
        types << text(static_cast<const char*>(v->data)).split(',', Qt::SkipEmptyParts);
    return types;
}

bool isTelUri(const QString& number) {
    return number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive);
}

// 2.1 and 3.0 mark the preferred one with TYPE=PREF, 4.0 with a PREF parameter.
bool isPreferred(EVCardAttribute* attribute) {
    return library().e_vcard_attribute_has_type(attribute, "PREF") ||
           library().e_vcard_attribute_get_param(attribute, "PREF") != nullptr;
}

// An organisation and its units, as read: trimmed, the empty ones dropped.
QStringList organisationParts(const QStringList& values) {
    QStringList parts;
    for (const QString& value : values)
        if (!value.trimmed().isEmpty())
            parts << value.trimmed();
    return parts;
}

// An organisation's text written as its parts where reading them gives the same text, else
// as one value.
QStringList organisationValues(const QString& text) {
    const QStringList parts = organisationParts(text.split(QLatin1String("; ")));
    return parts.join(QLatin1String("; ")) == text ? parts : QStringList{text};
}

void appendPreferredFirst(QStringList& list, const QString& value, bool preferred) {
    if (value.trimmed().isEmpty())
        return;
    if (preferred)
        list.prepend(value);
    else
        list.append(value);
}

// Properties that say how the card was written, not who it is about.
const QStringList aboutTheCard = {QStringLiteral("VERSION"), QStringLiteral("PRODID"),
                                  QStringLiteral("REV"), QStringLiteral("UID"),
                                  QStringLiteral("KIND")};
// Properties with a line of their own in Info, their values as the card gives them.
const QStringList infoProperties = {EVC_TITLE,      EVC_BDAY,  EVC_URL,      EVC_NICKNAME,
                                    EVC_CATEGORIES, EVC_LABEL, "ANNIVERSARY"};
// The name's parts after the family and given names, kept in Info under these names.
const char* const nameParts[] = {"MIDDLE", "PREFIX", "SUFFIX"};

// "_$!<Mobile>!$_" and "Mobile" as the kinds Other_Telephones shows; a label of other
// letters gives none.
QStringList labelKinds(QString label) {
    label = label.remove(QLatin1String("_$!<")).remove(QLatin1String(">!$_")).toLower();
    static const QRegularExpression word(QStringLiteral("^[a-z]+( [a-z]+)*$"));
    if (!word.match(label).hasMatch())
        return {};
    QStringList kinds = label.split(' ');
    kinds.replaceInStrings(QStringLiteral("mobile"), QStringLiteral("cell"));
    return kinds;
}

struct CardReading {
    Contact contact;
    QHash<QString, QString> labels; // group → its X-ABLabel
    QSet<QString> labelled;         // groups whose label became a number's kinds
    bool preferredAddress = false;
    bool preferredEmail = false;
};

void readAttribute(CardReading& reading, EVCardAttribute* attribute) {
    Contact& contact = reading.contact;
    const QString name = text(library().e_vcard_attribute_get_name(attribute)).toUpper();
    const QString group = text(library().e_vcard_attribute_get_group(attribute)).toLower();
    static const QStringList read =
        QStringList{EVC_N, EVC_FN, EVC_TEL, EVC_ADR, EVC_EMAIL, EVC_NOTE, EVC_ORG} + infoProperties;
    if (!read.contains(name)) {
        // A photo, a key, a property of another program: told, not kept. Its text is not
        // ours to decode, so a character set nobody knows keeps no card out.
        bool empty = true;
        for (GList* v = library().e_vcard_attribute_get_values(attribute); v; v = v->next)
            empty = empty && QByteArrayView(static_cast<const char*>(v->data)).trimmed().isEmpty();
        if (name != QLatin1String("X-ABLABEL") && !aboutTheCard.contains(name) && !empty)
            contact.leftOut << name;
        return;
    }
    const QStringList values = valuesOf(attribute);
    const QString first = values.value(0);
    if (name == QLatin1String(EVC_N)) {
        contact.familyName = first;
        contact.givenName = values.value(1);
        for (int i = 0; i < 3; ++i)
            if (!values.value(i + 2).trimmed().isEmpty())
                contact.extras << std::pair(QString::fromLatin1(nameParts[i]), values[i + 2]);
    } else if (name == QLatin1String(EVC_FN)) {
        contact.formattedName = first;
    } else if (name == QLatin1String(EVC_TEL)) {
        QString number = values.join(';');
        if (isTelUri(number))
            number = number.mid(4); // 4.0 gives the number as a URI
        QStringList types = typesOf(attribute);
        if (const QStringList kinds = labelKinds(reading.labels.value(group)); !kinds.isEmpty()) {
            types << kinds;
            reading.labelled << group;
        }
        contact.phones << Phone{number, types, isPreferred(attribute)};
    } else if (name == QLatin1String(EVC_ADR)) {
        QStringList parts;
        for (const QString& part : values)
            if (!part.trimmed().isEmpty())
                parts << part.trimmed();
        const bool preferred =
            isPreferred(attribute) && !std::exchange(reading.preferredAddress, true);
        appendPreferredFirst(contact.addresses, parts.join('\n'), preferred);
    } else if (name == QLatin1String(EVC_EMAIL)) {
        const bool preferred =
            isPreferred(attribute) && !std::exchange(reading.preferredEmail, true);
        appendPreferredFirst(contact.emails, first, preferred);
    } else if (name == QLatin1String(EVC_NOTE)) {
        contact.note +=
            (contact.note.isEmpty() ? QString() : QStringLiteral("\n")) + values.join(';');
    } else if (name == QLatin1String(EVC_ORG)) {
        contact.extras << std::pair(name, organisationParts(values).join(QLatin1String("; ")));
    } else {
        contact.extras << std::pair(name, values.join(';'));
    }
}

// One card read: its labels first, so that a number finds its group's label wherever it
// stands.
Contact readCard(EVCard* card) {
    CardReading reading;
    GList* attributes = library().e_vcard_get_attributes(card);
    for (GList* a = attributes; a; a = a->next) {
        auto* attribute = static_cast<EVCardAttribute*>(a->data);
        if (text(library().e_vcard_attribute_get_name(attribute)).toUpper() ==
            QLatin1String("X-ABLABEL"))
            reading.labels.insert(text(library().e_vcard_attribute_get_group(attribute)).toLower(),
                                  valuesOf(attribute).join(';'));
    }
    for (GList* a = attributes; a; a = a->next)
        readAttribute(reading, static_cast<EVCardAttribute*>(a->data));
    for (auto it = reading.labels.cbegin(); it != reading.labels.cend(); ++it)
        if (!reading.labelled.contains(it.key()) && !it.value().trimmed().isEmpty())
            reading.contact.leftOut << QStringLiteral("X-ABLabel");
    return reading.contact;
}

EVCardAttribute* appendWithValues(EVCard* card, const char* name, const QStringList& values) {
    EVCardAttribute* attribute = library().e_vcard_attribute_new(nullptr, name);
    for (const QString& value : values)
        library().e_vcard_attribute_add_value(attribute, value.toUtf8().constData());
    library().e_vcard_append_attribute(card, attribute);
    return attribute;
}

void addTypes(EVCardAttribute* attribute, const QStringList& types, VCardVersion version) {
    if (types.isEmpty())
        return;
    EVCardAttributeParam* param = library().e_vcard_attribute_param_new(EVC_TYPE);
    for (const QString& type : types)
        library().e_vcard_attribute_param_add_value(
            param, (version == VCardVersion::V30 ? type.toUpper() : type).toUtf8().constData());
    library().e_vcard_attribute_add_param(attribute, param);
}

} // namespace

std::optional<QString> VCardCodec::unavailable() {
    return VCardLibrary::loadFailure();
}

std::optional<QString> VCardCodec::read(const QByteArray& card, Contact& contact) {
    // The library reads a card as a C string: a NUL would end it early, and a card cut short
    // inside a quoted-printable value makes the library read past its buffer.
    if (card.contains('\0'))
        return tr("it holds a NUL byte, which no text holds");
    if (const std::optional<QString> missing = unavailable())
        return missing;
    quietLibraryWarnings();
    unreadableText = false;
    const VCardPtr vcard(library().e_vcard_new_from_string(card.constData()));
    contact = readCard(vcard.get());
    if (unreadableText)
        return tr("its text is in a character set that cannot be read");
    return std::nullopt;
}

QByteArray VCardCodec::folded(const QByteArray& unfoldedLines) {
    QByteArray out;
    for (const QByteArray& line : unfoldedLines.split('\n')) {
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        if (content.isEmpty())
            continue;
        qsizetype start = 0;
        qsizetype room = 75;
        while (content.size() - start > room) {
            qsizetype end = start + room;
            // Never inside a UTF-8 sequence: back to the first byte of its character.
            while (end > start && (uchar(content[end]) & 0xC0) == 0x80)
                --end;
            out += content.mid(start, end - start) + "\r\n ";
            start = end;
            room = 74; // the space that continues a line is one of its 75
        }
        out += content.mid(start) + "\r\n";
    }
    return out;
}

std::optional<QString> VCardCodec::write(const Contact& contact, VCardVersion version,
                                         QByteArray& written) {
    if (const std::optional<QString> missing = unavailable())
        return missing;
    quietLibraryWarnings();
    const VCardPtr vcard(library().e_vcard_new());
    EVCard* card = vcard.get();
    QStringList name = {contact.familyName, contact.givenName, {}, {}, {}};
    QList<std::pair<QString, QString>> extras;
    for (const auto& extra : contact.extras) {
        const auto part = std::find(std::begin(nameParts), std::end(nameParts), extra.first);
        if (part != std::end(nameParts))
            name[2 + (part - std::begin(nameParts))] = extra.second;
        else
            extras << extra;
    }
    appendWithValues(card, EVC_N, name);
    appendWithValues(card, EVC_FN, {contact.formattedName});
    for (const Phone& phone : contact.phones) {
        // A number that itself begins with "tel:" keeps it when read back.
        EVCardAttribute* tel = appendWithValues(
            card, EVC_TEL, {isTelUri(phone.number) ? "tel:" + phone.number : phone.number});
        QStringList types = phone.types;
        if (phone.preferred && version == VCardVersion::V30)
            types << QStringLiteral("pref");
        addTypes(tel, types, version);
        if (phone.preferred && version == VCardVersion::V40)
            library().e_vcard_attribute_add_param_with_value(
                tel, library().e_vcard_attribute_param_new("PREF"), "1");
    }
    for (const QString& email : contact.emails)
        appendWithValues(card, EVC_EMAIL, {email});
    for (const QString& address : contact.addresses)
        appendWithValues(card, EVC_ADR, {{}, {}, address, {}, {}, {}, {}});
    if (!contact.note.isEmpty())
        appendWithValues(card, EVC_NOTE, {contact.note});
    for (const auto& [property, value] : extras)
        appendWithValues(card, property.toUtf8().constData(),
                         property == QLatin1String(EVC_ORG) ? organisationValues(value)
                                                            : QStringList{value});
    if (!contact.uid.isEmpty())
        appendWithValues(card, EVC_UID, {contact.uid});
    const std::unique_ptr<gchar, decltype(&g_free)> out(
        library().e_vcard_to_string(card, EVC_FORMAT_VCARD_30), g_free);
    // The library folds at 75 characters; a line of Greek would then be up to 150 octets.
    QByteArray lines = QByteArray(out.get()).replace("\r\n ", "").replace("\r\n\t", "");
    // The library writes 3.0 only; a 4.0 card differs from it here in its version line alone
    // (no CHARSET, TYPE in lower case and PREF=1 are ours to choose). Only the card's own
    // version line is changed: a value may hold the same text.
    const QByteArray head30 = QByteArrayLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n");
    if (version == VCardVersion::V40 && lines.startsWith(head30))
        lines = QByteArrayLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\n") + lines.mid(head30.size());
    written = folded(lines) + "\r\n";
    return std::nullopt;
}

} // namespace interop
