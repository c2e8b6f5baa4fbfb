// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookname.h"

#include "engine/servername.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace phonebook {

namespace {

// The keywords whose values are secrets: the server's password and a client key's.
bool isSecretKeyword(const QString& keyword) {
    return keyword == QLatin1String("password") || keyword == QLatin1String("sslpassword");
}

// libpq ends the user part at the first "@" before the first "/", and the user at its ":".
QString withoutUserPassword(const QString& uri) {
    const qsizetype start = uri.indexOf(QLatin1String("://")) + 3;
    qsizetype at = start;
    while (at < uri.size() && uri.at(at) != QLatin1Char('@') && uri.at(at) != QLatin1Char('/'))
        ++at;
    if (at == uri.size() || uri.at(at) != QLatin1Char('@'))
        return uri;
    const qsizetype colon = uri.indexOf(QLatin1Char(':'), start);
    if (colon < 0 || colon > at)
        return uri;
    return uri.left(colon) + uri.mid(at);
}

// libpq decodes a query keyword before it reads it, so "pass%77ord" is a password too.
QString withoutQueryPassword(const QString& uri) {
    const qsizetype query = uri.indexOf(QLatin1Char('?'));
    if (query < 0)
        return uri;
    QStringList kept;
    for (const QString& pair : uri.mid(query + 1).split(QLatin1Char('&'))) {
        const QString keyword =
            QUrl::fromPercentEncoding(pair.section(QLatin1Char('='), 0, 0).toUtf8());
        if (!isSecretKeyword(keyword.trimmed()))
            kept << pair;
    }
    return uri.left(query) + (kept.isEmpty() ? QString() : QLatin1Char('?') + kept.join('&'));
}

// The keyword/value form: "keyword = value" pairs apart by spaces, a value quoted in '' or
// bare, with backslashes escaping in both.
QString withoutKeywordPassword(const QString& text) {
    QString kept;
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
    };
    while (i < text.size()) {
        const qsizetype pairStart = i;
        skipSpaces();
        const qsizetype keyStart = i;
        while (i < text.size() && text.at(i) != QLatin1Char('=') && !text.at(i).isSpace())
            ++i;
        const QString keyword = text.mid(keyStart, i - keyStart);
        skipSpaces();
        if (i < text.size() && text.at(i) == QLatin1Char('=')) {
            ++i;
            skipSpaces();
            const bool quoted = i < text.size() && text.at(i) == QLatin1Char('\'');
            i += quoted ? 1 : 0;
            while (i < text.size()) {
                const QChar c = text.at(i);
                if (c == QLatin1Char('\\')) {
                    i += 2;
                    continue;
                }
                if (quoted ? c == QLatin1Char('\'') : c.isSpace())
                    break;
                ++i;
            }
            i = std::min(i + (quoted ? 1 : 0), text.size());
        }
        if (!isSecretKeyword(keyword))
            kept += text.mid(pairStart, i - pairStart);
    }
    return kept.trimmed();
}

} // namespace

QString bookName(const QString& directory, const QString& name) {
    if (engine::isServerName(name))
        return name;
    return QDir::toNativeSeparators(QDir(directory).absoluteFilePath(name));
}

QString keptName(const QString& directory, const QString& name) {
    if (engine::isServerName(name))
        return withoutPassword(name);
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(directory).absoluteFilePath(name)));
}

QString withoutPassword(const QString& name) {
    if (!engine::isServerName(name))
        return name;
    if (name.startsWith(QLatin1String("service=")))
        return withoutKeywordPassword(name);
    return withoutQueryPassword(withoutUserPassword(name));
}

QString withoutPasswordIn(const QString& text, const QString& name) {
    return engine::isServerName(name) ? QString(text).replace(name, withoutPassword(name)) : text;
}

QString shownName(const QString& name) {
    return engine::isServerName(name) ? withoutPassword(name) : QDir::toNativeSeparators(name);
}

QString outputDirectory(const QString& name) {
    return engine::isServerName(name) ? QDir::currentPath() : QFileInfo(name).absolutePath();
}

QString outputBaseName(const QString& name) {
    if (!engine::isServerName(name))
        return QFileInfo(name).completeBaseName();
    // Without a phonebook parameter a server's phone book is the one named "phonebook".
    static const QRegularExpression parameter(
        QStringLiteral("(?:[?&\\s])phonebook=([A-Za-z_][A-Za-z0-9_]*)"));
    const QRegularExpressionMatch found = parameter.match(name);
    return found.hasMatch() ? found.captured(1) : QStringLiteral("phonebook");
}

bool isGone(const QString& name) {
    return !engine::isServerName(name) && !QFileInfo(name).isFile();
}

} // namespace phonebook
