// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "entryvcards.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A value's text as a vCard writes it: backslash, comma, semicolon and line breaks escaped.
QString escaped(QString text) {
    text.replace('\\', QStringLiteral("\\\\"));
    text.replace(',', QStringLiteral("\\,"));
    text.replace(';', QStringLiteral("\\;"));
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\\n"));
    return text;
}

QStringList numbers(const QString& otherTelephones) {
    static const QRegularExpression separators(QStringLiteral("[\r\n,;]+"));
    QStringList found;
    for (const QString& part : otherTelephones.split(separators, Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            found << part.trimmed();
    return found;
}

} // namespace

QByteArray entriesAsVCards(const QList<ListEntry>& entries) {
    QString cards;
    for (const ListEntry& e : entries) {
        QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:3.0")};
        lines << QStringLiteral("N:%1;%2;;;")
                     .arg(escaped(e.lastName), escaped(e.firstName.trimmed()));
        lines << QStringLiteral("FN:") +
                     escaped(QStringList{e.firstName.trimmed(), e.lastName}.join(' ').trimmed());
        lines << QStringLiteral("TEL;TYPE=VOICE:") + escaped(e.telephone);
        for (const QString& number : numbers(e.otherTelephones))
            lines << QStringLiteral("TEL:") + escaped(number);
        if (!e.email.isEmpty())
            lines << QStringLiteral("EMAIL;TYPE=INTERNET:") + escaped(e.email);
        if (!e.address.isEmpty())
            lines << QStringLiteral("ADR:;;%1;;;;").arg(escaped(e.address));
        if (!e.info.isEmpty())
            lines << QStringLiteral("NOTE:") + escaped(e.info);
        lines << QStringLiteral("END:VCARD");
        cards += lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    return cards.toUtf8();
}
