// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "contactmapping.h"

#include "summary.h"

#include "phonebook/format.h"

#include <QRegularExpression>
#include <QUuid>

namespace interop {

namespace field = phonebook::field;

namespace {

// The properties that keep a line of their own in Info, in the order Info lists them (the
// name's parts first); EMAIL and ADR are the further addresses, after all others.
const QStringList extraOrder = {
    QStringLiteral("PREFIX"),     QStringLiteral("MIDDLE"),      QStringLiteral("SUFFIX"),
    QStringLiteral("NICKNAME"),   QStringLiteral("ORG"),         QStringLiteral("TITLE"),
    QStringLiteral("BDAY"),       QStringLiteral("ANNIVERSARY"), QStringLiteral("URL"),
    QStringLiteral("CATEGORIES"), QStringLiteral("LABEL")};
const QStringList infoProperties = extraOrder + QStringList{"EMAIL", "ADR"};
// A card holds each part of a name once.
const QStringList nameParts = {QStringLiteral("PREFIX"), QStringLiteral("MIDDLE"),
                               QStringLiteral("SUFFIX")};
// Telephone numbers become card identities in this namespace, so that the same entry
// exported twice is the same card.
const QUuid uidNamespace = QUuid::fromString(u"6f4c2b5e-6d1a-4f0e-9a57-2d8f3c1e7b90");
// Kinds that every number has and that say nothing.
const QStringList silentTypes = {QStringLiteral("voice"), QStringLiteral("pref")};

const QRegularExpression& typedLine() {
    static const QRegularExpression pattern(QStringLiteral("^([a-z]+(?:,[a-z]+)*): (.+)$"));
    return pattern;
}

const QRegularExpression& infoLine() {
    static const QRegularExpression pattern(
        QStringLiteral("^(%1): (.*)$").arg(infoProperties.join('|')));
    return pattern;
}

// Line ends become "\n" and a tab a space; other control characters (a NUL, an escape) and
// byte-order marks are no part of a name or a note and are dropped.
QString lines(const QString& text) {
    QString clean = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    clean.replace('\r', '\n').replace('\t', ' ');
    // A byte-order mark (U+FEFF) inside a text is a stray one that readers drop; U+FFFD
    // stands where a writer met bytes it could not read, and is what our readers mark so.
    clean.removeIf([](QChar c) {
        return (c != '\n' && c.category() == QChar::Other_Control) || c == QChar(0xFEFF) ||
               c == QChar(0xFFFD);
    });
    return clean.trimmed();
}

QString oneLine(const QString& text) {
    return lines(text).replace('\n', ' ');
}

qsizetype characterCount(const QString& text) {
    return text.size() -
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// The first `size` characters, never half a surrogate pair.
QString leftCharacters(const QString& text, int size) {
    qsizetype units = 0;
    for (int counted = 0; counted < size && units < text.size(); ++counted)
        units += text.at(units).isHighSurrogate() ? 2 : 1;
    return text.left(units);
}

QString phoneLine(const Phone& phone) {
    // Only kinds of plain letters, so that the line reads back as the same kinds.
    static const QRegularExpression kind(QStringLiteral("^[a-z]+$"));
    QStringList types;
    for (const QString& type : phone.types)
        for (QString part : type.toLower().split(',', Qt::SkipEmptyParts)) {
            part = part.trimmed();
            if (kind.match(part).hasMatch() && !silentTypes.contains(part) && !types.contains(part))
                types << part;
        }
    const QString number = oneLine(phone.number);
    return types.isEmpty() ? number : types.join(',') + ": " + number;
}

// The numbers in the order they are tried for Telephone: the preferred one, then the others
// as the card gives them.
QList<qsizetype> phoneOrder(const QList<Phone>& phones) {
    QList<qsizetype> order;
    for (qsizetype i = 0; i < phones.size(); ++i)
        if (!oneLine(phones[i].number).isEmpty())
            order.insert(phones[i].preferred && (order.isEmpty() || !phones[order[0]].preferred)
                             ? 0
                             : order.size(),
                         i);
    return order;
}

// "+1-418-656-9254;ext=102" (a tel: URI's), "555 1234 x102", "555 1234 ext. 102": the
// number before the extension, or nothing when there is none.
QString withoutExtension(const QString& number) {
    static const QRegularExpression extension(
        QStringLiteral("^(.*\\d)\\s*(?:;\\s*ext=|,?\\s*(?:ext\\.?|x)\\s*)\\d+$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = extension.match(number);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// A date that is all zeros ("0/0/00") is how some programs write none.
bool isNoDate(const QString& property, const QString& value) {
    static const QRegularExpression zeros(QStringLiteral("^[0\\D]*$"));
    return (property == QLatin1String("BDAY") || property == QLatin1String("ANNIVERSARY")) &&
           zeros.match(value).hasMatch();
}

// The numbers of an Other_Telephones text, with the kinds its lines name.
QList<Phone> phonesOf(const QString& otherTelephones) {
    QList<Phone> phones;
    for (const QString& line : lines(otherTelephones).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch typed = typedLine().match(line.trimmed());
        if (typed.hasMatch())
            phones << Phone{typed.captured(2), typed.captured(1).split(','), false};
        else if (!line.trimmed().isEmpty())
            phones << Phone{line.trimmed(), {}, false};
    }
    return phones;
}

// The note, then a line for each property without a field and for each further e-mail
// address and address.
QString infoOf(const Contact& contact) {
    QStringList info;
    if (!lines(contact.note).isEmpty())
        info << lines(contact.note);
    QList<std::pair<QString, QString>> extras = contact.extras;
    std::stable_sort(extras.begin(), extras.end(), [](const auto& a, const auto& b) {
        return extraOrder.indexOf(a.first) < extraOrder.indexOf(b.first);
    });
    for (const auto& [property, value] : extras)
        if (!oneLine(value).isEmpty() && !isNoDate(property, oneLine(value)))
            info << property + ": " + oneLine(value);
    for (qsizetype i = 1; i < contact.emails.size(); ++i)
        info << QStringLiteral("EMAIL: ") + oneLine(contact.emails[i]);
    for (qsizetype i = 1; i < contact.addresses.size(); ++i)
        info << QStringLiteral("ADR: ") +
                    lines(contact.addresses[i]).replace('\n', QLatin1String(", "));
    return info.join('\n');
}

} // namespace

ContactMapping::Result ContactMapping::toEntry(const Contact& given) {
    Result result;
    // Blank e-mail addresses and addresses are none at all.
    Contact contact = given;
    contact.emails.removeIf([](const QString& email) { return oneLine(email).isEmpty(); });
    contact.addresses.removeIf([](const QString& address) { return lines(address).isEmpty(); });
    QString last = oneLine(contact.familyName);
    if (last.isEmpty())
        last = oneLine(contact.formattedName);
    const QList<qsizetype> order = phoneOrder(contact.phones);
    if (order.isEmpty()) {
        result.skipReason = tr("it has no telephone number");
        return result;
    }
    if (last.isEmpty()) {
        result.skipReason = tr("it has no name");
        return result;
    }
    // The first number that fits Telephone, as it is or without its extension; the
    // extension then stays with the number in Other_Telephones.
    const int telephoneSize = phonebook::Entry::sizeOf(field::telephone);
    qsizetype chosen = -1;
    QString telephone;
    for (const qsizetype i : order) {
        const QString number = oneLine(contact.phones[i].number);
        const QString bare = withoutExtension(number);
        if (characterCount(number) <= telephoneSize)
            telephone = number;
        else if (!bare.isEmpty() && characterCount(bare) <= telephoneSize)
            telephone = bare;
        else
            continue;
        chosen = i;
        break;
    }
    if (chosen < 0) {
        result.skipReason = tr("its telephone number \"%1\" is longer than the %2 characters the "
                               "phone book keeps")
                                .arg(Summary::excerpt(oneLine(contact.phones[order[0]].number)))
                                .arg(telephoneSize);
        return result;
    }
    const QString chosenNumber = oneLine(contact.phones[chosen].number);
    if (chosen != order[0])
        result.changes << tr("the number %1 is longer than the %2 characters of %3: it is in "
                             "%4, and %3 holds %5")
                              .arg(Summary::excerpt(oneLine(contact.phones[order[0]].number)))
                              .arg(telephoneSize)
                              .arg(field::label(field::telephone),
                                   field::label(field::otherTelephones), telephone);
    if (telephone != chosenNumber)
        result.changes << tr("the extension of %1 does not fit in %2: %2 holds %3, and the "
                             "number with its extension is in %4")
                              .arg(chosenNumber, field::label(field::telephone), telephone,
                                   field::label(field::otherTelephones));
    QStringList others;
    for (qsizetype i = 0; i < contact.phones.size(); ++i)
        if ((i != chosen || telephone != chosenNumber) &&
            !oneLine(contact.phones[i].number).isEmpty())
            others << phoneLine(contact.phones[i]);
    phonebook::Entry entry;
    entry.setValue(field::telephone, telephone);
    entry.setValue(field::otherTelephones, others.join('\n'));
    entry.setValue(field::lastName, last);
    // As the new-record dialog stores it: a search with an empty first-name box finds it.
    const QString first = oneLine(contact.givenName);
    entry.setValue(field::firstName, first.isEmpty() ? QStringLiteral(" ") : first);
    entry.setValue(field::address,
                   contact.addresses.isEmpty() ? QString() : lines(contact.addresses[0]));
    entry.setValue(field::email, contact.emails.isEmpty() ? QString() : oneLine(contact.emails[0]));
    entry.setValue(field::info, infoOf(contact));

    for (const QString& name : phonebook::Entry::fieldNames()) {
        const QString value = entry.value(name);
        const int size = phonebook::Entry::sizeOf(name);
        if (characterCount(value) <= size)
            continue;
        const bool freeText =
            name == field::otherTelephones || name == field::address || name == field::info;
        if (!freeText) {
            // A shortened number, name or address would be wrong, not just short.
            result.skipReason = tr("its %1 \"%2\" is longer than the %3 characters the phone "
                                   "book keeps")
                                    .arg(field::label(name), Summary::excerpt(value))
                                    .arg(size);
            return result;
        }
        // Cut at a line end, the text would end in one, which no card or row gives back.
        entry.setValue(name, leftCharacters(value, size).trimmed());
        result.changes << tr("%1 shortened to %2 characters (it had %3)")
                              .arg(field::label(name))
                              .arg(size)
                              .arg(characterCount(value));
    }
    result.entry = entry;
    return result;
}

Contact ContactMapping::toContact(const phonebook::Entry& entry) {
    Contact contact;
    contact.familyName = entry.value(field::lastName);
    contact.givenName = entry.value(field::firstName).trimmed();
    contact.formattedName = (contact.givenName + ' ' + contact.familyName).trimmed();
    if (!entry.value(field::telephone).isEmpty()) {
        contact.phones << Phone{entry.value(field::telephone), {}, true};
        contact.uid = QStringLiteral("urn:uuid:") +
                      QUuid::createUuidV5(uidNamespace, entry.value(field::telephone))
                          .toString(QUuid::WithoutBraces);
    }
    contact.phones << phonesOf(entry.value(field::otherTelephones));
    if (!entry.value(field::address).trimmed().isEmpty())
        contact.addresses << lines(entry.value(field::address));
    if (!entry.value(field::email).trimmed().isEmpty())
        contact.emails << entry.value(field::email).trimmed();
    const QString info = lines(entry.value(field::info));
    Contact split = contact;
    QStringList note;
    for (const QString& line : info.split('\n')) {
        const QRegularExpressionMatch extra = infoLine().match(line);
        if (!extra.hasMatch()) {
            note << line;
        } else if (extra.captured(1) == QLatin1String("EMAIL")) {
            split.emails << extra.captured(2);
        } else if (extra.captured(1) == QLatin1String("ADR")) {
            split.addresses << extra.captured(2);
        } else {
            split.extras << std::pair(extra.captured(1), extra.captured(2));
        }
    }
    split.note = note.join('\n').trimmed();
    // Info's lines become properties only where reading them in again gives the same Info: a
    // note with an "ORG: ..." line of its own in the middle, or an "EMAIL: ..." line without an
    // e-mail address before it, stays one note.
    const bool namePartsOnce =
        std::all_of(nameParts.begin(), nameParts.end(), [&](const QString& part) {
            return std::count_if(split.extras.begin(), split.extras.end(),
                                 [&](const auto& extra) { return extra.first == part; }) <= 1;
        });
    if (infoOf(split) == info && namePartsOnce)
        return split;
    contact.note = info;
    return contact;
}

} // namespace interop
