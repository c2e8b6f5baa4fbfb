// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "vcardlibrary.h"

#include "vcardcodec.h"

#include <QStringDecoder>
#include <memory>
#include <stdexcept>

namespace interop {

namespace {

// Readers and writers ask `available` first; this is the last word for one that did not.
const VCardLibrary& library() {
    QString problem;
    const VCardLibrary* loaded = VCardLibrary::load(&problem);
    if (!loaded)
        throw std::runtime_error(problem.toStdString());
    return *loaded;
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
    for (GList* v = library().e_vcard_attribute_get_values(attribute); v; v = v->next)
        values << text(static_cast<const char*>(v->data));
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

void readAttribute(Contact& contact, EVCardAttribute* attribute, bool& preferredAddress,
                   bool& preferredEmail) {
    static const QStringList used = {EVC_N,    EVC_FN,  EVC_TEL,   EVC_ADR,  EVC_EMAIL,
                                     EVC_NOTE, EVC_ORG, EVC_TITLE, EVC_BDAY, EVC_URL};
    const QString name = text(library().e_vcard_attribute_get_name(attribute)).toUpper();
    if (!used.contains(name))
        return; // a photo, a key, a property of another program: not ours to read
    const QStringList values = valuesOf(attribute);
    const QString first = values.value(0);
    if (name == QLatin1String(EVC_N)) {
        contact.familyName = first;
        contact.givenName = values.value(1);
    } else if (name == QLatin1String(EVC_FN)) {
        contact.formattedName = first;
    } else if (name == QLatin1String(EVC_TEL)) {
        QString number = values.join(';');
        if (isTelUri(number))
            number = number.mid(4); // 4.0 gives the number as a URI
        contact.phones << Phone{number, typesOf(attribute), isPreferred(attribute)};
    } else if (name == QLatin1String(EVC_ADR)) {
        QStringList parts;
        for (const QString& part : values)
            if (!part.trimmed().isEmpty())
                parts << part.trimmed();
        const bool preferred = isPreferred(attribute) && !std::exchange(preferredAddress, true);
        appendPreferredFirst(contact.addresses, parts.join('\n'), preferred);
    } else if (name == QLatin1String(EVC_EMAIL)) {
        const bool preferred = isPreferred(attribute) && !std::exchange(preferredEmail, true);
        appendPreferredFirst(contact.emails, first, preferred);
    } else if (name == QLatin1String(EVC_NOTE)) {
        contact.note +=
            (contact.note.isEmpty() ? QString() : QStringLiteral("\n")) + values.join(';');
    } else if (name == QLatin1String(EVC_ORG)) {
        contact.extras << std::pair(name, organisationParts(values).join(QLatin1String("; ")));
    } else if (name == QLatin1String(EVC_TITLE) || name == QLatin1String(EVC_BDAY) ||
               name == QLatin1String(EVC_URL)) {
        contact.extras << std::pair(name, values.join(';'));
    }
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

bool VCardCodec::available(QString* problem) {
    return VCardLibrary::load(problem) != nullptr;
}

std::optional<Contact> VCardCodec::read(const QByteArray& card, QString* problem) {
    // The library reads a card as a C string: a NUL would end it early, and a card cut short
    // inside a quoted-printable value makes the library read past its buffer.
    if (card.contains('\0')) {
        *problem = tr("it holds a NUL byte, which no text holds");
        return std::nullopt;
    }
    if (!available(problem))
        return std::nullopt;
    quietLibraryWarnings();
    unreadableText = false;
    const VCardPtr vcard(library().e_vcard_new_from_string(card.constData()));
    Contact contact;
    bool preferredAddress = false;
    bool preferredEmail = false;
    for (GList* a = library().e_vcard_get_attributes(vcard.get()); a; a = a->next)
        readAttribute(contact, static_cast<EVCardAttribute*>(a->data), preferredAddress,
                      preferredEmail);
    if (unreadableText) {
        *problem = tr("its text is in a character set that cannot be read");
        return std::nullopt;
    }
    return contact;
}

QByteArray VCardCodec::write(const Contact& contact, VCardVersion version) {
    quietLibraryWarnings();
    const VCardPtr vcard(library().e_vcard_new());
    EVCard* card = vcard.get();
    appendWithValues(card, EVC_N, {contact.familyName, contact.givenName, {}, {}, {}});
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
    for (const auto& [property, value] : contact.extras)
        appendWithValues(card, property.toUtf8().constData(),
                         property == QLatin1String(EVC_ORG) ? organisationValues(value)
                                                            : QStringList{value});
    const std::unique_ptr<gchar, decltype(&g_free)> out(
        library().e_vcard_to_string(card, EVC_FORMAT_VCARD_30), g_free);
    QByteArray written(out.get());
    // The library writes 3.0 only; a 4.0 card differs from it here in its version line alone
    // (no CHARSET, TYPE in lower case and PREF=1 are ours to choose). Only the card's own
    // version line is changed: a value may hold the same text.
    const QByteArray head30 = QByteArrayLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n");
    if (version == VCardVersion::V40 && written.startsWith(head30))
        written = QByteArrayLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\n") + written.mid(head30.size());
    return written + "\r\n";
}

} // namespace interop
