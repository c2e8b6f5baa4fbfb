// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serveraddress.h"

#include "failure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <libpq-fe.h>

namespace engine {

namespace {

const QString defaultSchema = QStringLiteral("phonebook");

// Takes `phonebook=` out of the name: libpq refuses parameters it does not know.
QString withoutPhonebook(const QString& name, QString& phonebook) {
    if (!name.startsWith(QLatin1String("service="))) {
        const qsizetype query = name.indexOf('?');
        if (query < 0)
            return name;
        QStringList kept;
        for (const QString& item : name.mid(query + 1).split('&', Qt::SkipEmptyParts)) {
            if (item.startsWith(QLatin1String("phonebook=")))
                phonebook = QUrl::fromPercentEncoding(item.mid(10).toUtf8());
            else
                kept << item;
        }
        return name.left(query) + (kept.isEmpty() ? QString() : '?' + kept.join('&'));
    }
    static const QRegularExpression keyword(
        QStringLiteral(R"((?:^|\s)phonebook\s*=\s*('(?:[^'\\]|\\.)*'|\S+))"));
    const QRegularExpressionMatch match = keyword.match(name);
    if (!match.hasMatch())
        return name;
    QString value = match.captured(1);
    if (value.startsWith('\''))
        value = value.mid(1, value.size() - 2).replace(QRegularExpression(R"(\\(.))"), "\\1");
    phonebook = value;
    return name.left(match.capturedStart()) + ' ' + name.mid(match.capturedEnd());
}

bool isLocalHost(const QString& host) {
    return host.isEmpty() || host.startsWith('/') || host.startsWith('@') ||
           host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
           host == QLatin1String("::1");
}

// Where libpq connects: hostaddr wins over host's address, so both must be local.
bool everyHostLocal(const ServerAddress& address) {
    QByteArray hosts = address.keyword("host");
    if (hosts.isEmpty())
        hosts = qgetenv("PGHOST"); // what libpq falls back on
    const QByteArray addresses = address.keyword("hostaddr");
    for (const QByteArray& host : hosts.split(',') + addresses.split(','))
        if (!isLocalHost(QString::fromUtf8(host)))
            return false;
    return true;
}

void addUnlessGiven(ServerAddress& address, const char* keyword, const QByteArray& value) {
    if (address.keyword(keyword).isEmpty())
        address.keywords.append(std::pair<QByteArray, QByteArray>(keyword, value));
}

// No statement waits for ever on a server or on another user's lock, and no name the engine
// writes resolves to a function or operator someone made in a schema of the search path. Set
// at the start of the connection, these win over what the role or the database sets; they
// follow the user's own options, so that they win over those too (a service file's options
// give way to them: libpq reads that file only for what the name does not give).
void addSessionBounds(ServerAddress& address) {
    const QByteArray bounds =
        "-c search_path=pg_catalog -c statement_timeout=30s -c lock_timeout=5s";
    for (auto& [key, value] : address.keywords)
        if (key == "options") {
            value += ' ' + bounds;
            return;
        }
    // Given options hide PGOPTIONS from libpq: the user's are kept before ours.
    const QByteArray environment = qgetenv("PGOPTIONS");
    address.keywords.append(std::pair<QByteArray, QByteArray>(
        "options", environment.isEmpty() ? bounds : environment + ' ' + bounds));
}

} // namespace

ServerAddress ServerAddress::parse(const QString& name) {
    ServerAddress address;
    address.phonebook = defaultSchema;
    const QString rest = withoutPhonebook(name, address.phonebook);
    static const QRegularExpression schemaName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!schemaName.match(address.phonebook).hasMatch())
        fail(Err::InvalidName,
             QCoreApplication::translate(
                 "engine", "'%1' is no name for a phone book on a server: use letters, digits and "
                           "_ only, up to 63 of them, not starting with a digit.")
                 .arg(address.phonebook));
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(rest.toUtf8().constData(), &error);
    if (!options) {
        // libpq quotes the piece it could not read, which may be a piece of the password.
        static const QRegularExpression quotedPiece(QStringLiteral(R"(:?\s*"[^"]*")"));
        const QString reason =
            error ? QString::fromUtf8(error).remove(quotedPiece).trimmed() : QString();
        PQfreemem(error);
        fail(Err::CannotOpen,
             QCoreApplication::translate("engine", "The server's name cannot be read (%1).")
                 .arg(reason));
    }
    for (const PQconninfoOption* option = options; option->keyword; ++option)
        if (option->val && *option->val)
            address.keywords.append(
                std::pair<QByteArray, QByteArray>(option->keyword, option->val));
    PQconninfoFree(options);

    // A service's file says itself how its server is reached, TLS included.
    if (address.keyword("service").isEmpty() && !everyHostLocal(address) &&
        qEnvironmentVariableIsEmpty("PGSSLMODE"))
        addUnlessGiven(address, "sslmode", "verify-full");
    addUnlessGiven(address, "application_name", "zelbo-directory");
    addUnlessGiven(address, "connect_timeout", "10");
    addSessionBounds(address);
    // The engine speaks UTF-8 only, whatever the database's own encoding or the user's wish.
    address.keywords.removeIf([](const auto& given) { return given.first == "client_encoding"; });
    address.keywords.append(std::pair<QByteArray, QByteArray>("client_encoding", "UTF8"));
    return address;
}

QByteArray ServerAddress::keyword(const char* name) const {
    for (const auto& [key, value] : keywords)
        if (key == name)
            return value;
    return {};
}

QString ServerAddress::display() const {
    const QByteArray service = keyword("service");
    if (!service.isEmpty())
        return QStringLiteral("service %1").arg(QString::fromUtf8(service));
    QByteArray hosts = keyword("host");
    if (hosts.isEmpty())
        hosts = keyword("hostaddr");
    const QByteArray port = keyword("port");
    return QStringLiteral("%1%2/%3").arg(
        QString::fromUtf8(hosts.isEmpty() ? QByteArray("localhost") : hosts),
        port.isEmpty() ? QString() : ':' + QString::fromUtf8(port),
        QString::fromUtf8(keyword("dbname")));
}

} // namespace engine
