// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serversession.h"

#include "askedpasswords.h"
#include "failure.h"
#include "serverfailure.h"
#include "serverlistener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <functional>
#include <libpq-fe.h>
#include <optional>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <poll.h>
#endif

namespace engine {

namespace {

// Type OIDs of pg_type that the engine reads as other than text.
constexpr Oid boolOid = 16;
constexpr Oid byteaOid = 17;
constexpr Oid int8Oid = 20;
constexpr Oid int2Oid = 21;
constexpr Oid int4Oid = 23;

constexpr int passwordAttempts = 3;

QString field(const PGresult* result, int code) {
    const char* value = PQresultErrorField(result, code);
    return value ? QString::fromUtf8(value) : QString();
}

// A connection's failure comes as text only; asked for in full, it holds the SQLSTATE (five
// letters and digits, a digit among them: the severity before it is a word).
ServerFault connectionFault(PGconn* connection) {
    static const QRegularExpression state(
        QStringLiteral(R"(:\s+((?=[A-Z]*[0-9])[0-9A-Z]{5}):\s+(.*))"));
    const QString text = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    ServerFault fault;
    const QRegularExpressionMatch match = state.match(text);
    if (match.hasMatch()) {
        fault.sqlstate = match.captured(1).toLatin1();
        fault.message = match.captured(2).section('\n', 0, 0).trimmed();
    } else {
        fault.message = text.section('\n', 0, 0).trimmed();
    }
    return fault;
}

bool waitFor(PGconn* connection, bool forWriting, const QDeadlineTimer& deadline) {
    const int socket = PQsocket(connection);
    if (socket < 0)
        return false;
    const qint64 left = deadline.remainingTime();
    if (left == 0)
        return false;
#ifdef Q_OS_WIN
    WSAPOLLFD descriptor{static_cast<SOCKET>(socket), forWriting ? POLLOUT : POLLIN, 0};
    return WSAPoll(&descriptor, 1, static_cast<int>(left)) > 0;
#else
    pollfd descriptor{socket, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
    return poll(&descriptor, 1, static_cast<int>(left)) > 0;
#endif
}

using Keywords = std::vector<std::pair<QByteArray, QByteArray>>;

// Starts connecting with the name's keywords, those in `instead` in place of the name's own.
PGconn* startWith(const ServerAddress& address, const Keywords& instead) {
    std::vector<const char*> keys;
    std::vector<const char*> values;
    const auto replaced = [&](const QByteArray& key) {
        return std::any_of(instead.begin(), instead.end(),
                           [&](const auto& keyword) { return keyword.first == key; });
    };
    for (const auto& [key, value] : address.keywords) {
        if (replaced(key))
            continue;
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    for (const auto& [key, value] : instead) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* connection = PQconnectStartParams(keys.data(), values.data(), 0);
    if (!connection)
        fail(Err::ResourceExceeded, QStringLiteral("There is not enough memory to connect."));
    return connection;
}

QDeadlineTimer connectDeadline(const ServerAddress& address) {
    const int hosts = static_cast<int>(address.keyword("host").count(',')) + 1;
    const int timeout = address.keyword("connect_timeout").toInt();
    return timeout > 0 ? QDeadlineTimer(1000LL * timeout * hosts)
                       : QDeadlineTimer(QDeadlineTimer::Forever);
}

// A search that reads the whole table sends most of its rows on; the server's default cost
// of passing a row from a helper process makes it read alone, at half the speed or less. The
// plan changes, never the rows: a server that refuses the setting is only slower.
void preferParallelScans(PGconn* connection) {
    PQclear(PQexec(connection, "SET parallel_tuple_cost = 0.01"));
}

// Connects within the name's connect_timeout for each host it lists, with the failure's text
// asked for in full so that its SQLSTATE can be read.
PGconn* startConnection(const ServerAddress& address, const QByteArray& password) {
    Keywords instead;
    if (!password.isNull())
        instead.emplace_back("password", password);
    PGconn* connection = startWith(address, instead);
    PQsetErrorVerbosity(connection, PQERRORS_VERBOSE);
    const QDeadlineTimer deadline = connectDeadline(address);
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (PQstatus(connection) != CONNECTION_BAD && status != PGRES_POLLING_OK &&
           status != PGRES_POLLING_FAILED) {
        if (!waitFor(connection, status == PGRES_POLLING_WRITING, deadline))
            break;
        status = PQconnectPoll(connection);
    }
    return connection;
}

// The sslmode libpq took: from the name, the environment or a service's file.
QByteArray sslModeOf(PGconn* connection) {
    QByteArray mode;
    if (PQconninfoOption* options = PQconninfo(connection)) {
        for (const PQconninfoOption* option = options; option->keyword; ++option)
            if (qstrcmp(option->keyword, "sslmode") == 0 && option->val)
                mode = option->val;
        PQconninfoFree(options);
    }
    return mode;
}

bool verifiesCertificate(const QByteArray& sslmode) {
    return sslmode == "verify-full" || sslmode == "verify-ca";
}

// Whether the server completes a TLS handshake when its certificate is not checked: then a
// verified connection failed on the certificate, not on the way there. Given up as soon as the
// handshake is done, before the user's name, database or password is sent.
bool answersTls(const ServerAddress& address) {
    // (libpq verifies under "require" too when a root certificate file is at hand.)
    PGconn* probe = startWith(address, {{"sslmode", "require"}, {"sslrootcert", "/nonexistent/"}});
    const QDeadlineTimer deadline = connectDeadline(address);
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    bool handshaking = false;
    bool answered = false;
    while (PQstatus(probe) != CONNECTION_BAD && status != PGRES_POLLING_OK &&
           status != PGRES_POLLING_FAILED &&
           waitFor(probe, status == PGRES_POLLING_WRITING, deadline)) {
        status = PQconnectPoll(probe);
        handshaking = handshaking || PQstatus(probe) == CONNECTION_SSL_STARTUP;
        if (handshaking && PQstatus(probe) == CONNECTION_MADE) {
            answered = true;
            break;
        }
    }
    PQfinish(probe);
    return answered;
}

// Values as libpq takes them: text, except bytes, which go as they are.
struct Parameters {
    explicit Parameters(const QVariantList& parameters) {
        texts.reserve(static_cast<size_t>(parameters.size()));
        for (const QVariant& parameter : parameters) {
            const bool bytes = parameter.typeId() == QMetaType::QByteArray;
            if (bytes)
                texts.push_back(parameter.toByteArray());
            else if (parameter.typeId() == QMetaType::Bool)
                texts.push_back(parameter.toBool() ? "t" : "f");
            else
                texts.push_back(serverText(parameter.toString()));
            values.push_back(parameter.isNull() ? nullptr : texts.back().constData());
            lengths.push_back(static_cast<int>(texts.back().size()));
            formats.push_back(bytes ? 1 : 0);
            types.push_back(bytes ? byteaOid : 0);
        }
    }
    int count() const { return static_cast<int>(values.size()); }

    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
};

} // namespace

ServerResult::ServerResult(pg_result* result) : m_result(result) {}

ServerResult::~ServerResult() {
    PQclear(m_result);
}

ServerResult::ServerResult(ServerResult&& other) noexcept
    : m_result(std::exchange(other.m_result, nullptr)) {}

ServerResult& ServerResult::operator=(ServerResult&& other) noexcept {
    std::swap(m_result, other.m_result);
    return *this;
}

int ServerResult::rows() const {
    return PQntuples(m_result);
}

int ServerResult::columns() const {
    return PQnfields(m_result);
}

QString ServerResult::columnName(int column) const {
    return QString::fromUtf8(PQfname(m_result, column));
}

QVariant ServerResult::value(int row, int column) const {
    if (PQgetisnull(m_result, row, column))
        return {};
    const char* text = PQgetvalue(m_result, row, column);
    switch (PQftype(m_result, column)) {
    case boolOid:
        return *text == 't';
    case int2Oid:
    case int4Oid:
    case int8Oid:
        return QByteArray(text).toLongLong();
    case byteaOid: {
        size_t length = 0;
        unsigned char* bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
        QByteArray value(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
        PQfreemem(bytes);
        return value;
    }
    default:
        return QString::fromUtf8(text, PQgetlength(m_result, row, column));
    }
}

std::optional<std::string_view> ServerResult::text(int row, int column) const {
    if (PQgetisnull(m_result, row, column))
        return std::nullopt;
    return std::string_view(PQgetvalue(m_result, row, column),
                            size_t(PQgetlength(m_result, row, column)));
}

qint64 ServerResult::integer(int row, int column) const {
    const char* text = PQgetvalue(m_result, row, column);
    qint64 number = 0;
    std::from_chars(text, text + PQgetlength(m_result, row, column), number);
    return number;
}

qint64 ServerResult::affectedRows() const {
    return QByteArray(PQcmdTuples(m_result)).toLongLong();
}

QByteArray ServerResult::commandStatus() const {
    return QByteArray(PQcmdStatus(m_result));
}

ServerSession::ServerSession(ServerAddress address) : m_address(std::move(address)) {
    connect();
}

ServerSession::~ServerSession() {
    m_listener.reset();
    PQfinish(m_connection);
}

void ServerSession::connect() {
    if (m_listener)
        m_listener->follow(nullptr);
    PQfinish(std::exchange(m_connection, nullptr));
    m_preparedOnConnection.clear();
    const QString server = m_address.display();
    const QString user = QString::fromUtf8(m_address.keyword("user"));
    // Null: libpq's own sources. One the user gave is kept in memory for the life of the
    // session, so that connecting again after a fault asks nothing.
    QByteArray password = m_askedPassword;
    for (int attempt = 0;; ++attempt) {
        PGconn* connection = startConnection(m_address, password);
        if (PQstatus(connection) == CONNECTION_OK) {
            m_connection = connection;
            preferParallelScans(connection);
            if (!password.isNull() && password != m_askedPassword)
                if (ServerPasswords* passwords = askedPasswords())
                    passwords->accepted(server, user, QString::fromUtf8(password));
            m_askedPassword = password;
            if (m_listener)
                startListening();
            return;
        }
        ServerFault fault = connectionFault(connection);
        const bool verifying = verifiesCertificate(sslModeOf(connection));
        // Needing one means none was at hand; otherwise the one at hand was refused.
        const bool needed = PQconnectionNeedsPassword(connection);
        if (needed)
            fault.sqlstate = "28000"; // libpq's own words carry no state

        const bool refused = !needed && PQconnectionUsedPassword(connection) &&
                             engineNumber(fault.sqlstate) == Err::CannotOpen;
        PQfinish(connection);
        if (fault.sqlstate.isEmpty() && verifying && answersTls(m_address))
            fail(Err::CannotOpen, QCoreApplication::translate(
                                      "engine", "Cannot open '%1': the server's certificate does "
                                                "not prove that it is the server named, so nothing "
                                                "was sent to it (%2).")
                                      .arg(server, fault.message));
        ServerPasswords* passwords = askedPasswords();
        if (!(needed || refused) || !passwords || attempt == passwordAttempts)
            failServer(fault, server);
        const std::optional<QString> given = passwords->password(server, user, refused);
        if (!given)
            failServer(fault, server);
        password = given->toUtf8();
    }
}

bool ServerSession::isLost() const {
    return !m_connection || PQstatus(m_connection) != CONNECTION_OK;
}

void ServerSession::reconnect() {
    dropTransaction();
    connect();
}

// A connection found lost between statements (by the listener) took its transaction with it
// as surely as one lost inside a statement.
void ServerSession::ensureConnected() {
    if (!isLost())
        return;
    if (m_inTransaction) {
        dropTransaction();
        m_transactionLost = true;
        failLostTransaction();
    }
    reconnect();
}

void ServerSession::listen(const QString& channel, std::function<void()> heard) {
    m_listener = std::make_unique<ServerListener>(channel, std::move(heard));
    startListening();
}

void ServerSession::stopListening() {
    if (!std::exchange(m_listener, nullptr) || isLost())
        return;
    PQclear(PQexec(m_connection, "UNLISTEN *")); // else libpq would queue them unread
}

void ServerSession::startListening() {
    exec(QStringLiteral("LISTEN %1").arg(quoteIdentifier(m_listener->channel())));
    m_listener->follow(m_connection);
}

ServerResult ServerSession::checked(pg_result* result) {
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return ServerResult(result);
    ServerFault fault;
    if (result) {
        fault.sqlstate = field(result, PG_DIAG_SQLSTATE).toLatin1();
        fault.message = field(result, PG_DIAG_MESSAGE_PRIMARY);
        fault.table = field(result, PG_DIAG_TABLE_NAME);
        fault.column = field(result, PG_DIAG_COLUMN_NAME);
        fault.constraint = field(result, PG_DIAG_CONSTRAINT_NAME);
    }
    PQclear(result);
    if (isLost()) {
        m_transactionLost = m_inTransaction; // the server dropped it with the connection
        if (m_inTransaction)
            dropTransaction();
        fault.sqlstate = "08006";
        fault.message = connectionFault(m_connection).message; // the reason, not its notation
    } else if (fault.message.isEmpty()) {
        fault.message = QString::fromUtf8(PQerrorMessage(m_connection)).trimmed();
    }
    failServer(fault, m_address.display());
}

[[noreturn]] void ServerSession::failLostTransaction() {
    failServer({"08006",
                QCoreApplication::translate("engine", "the connection was lost before the "
                                                      "changes were committed"),
                {},
                {},
                {}},
               m_address.display());
}

ServerResult ServerSession::run(const std::function<pg_result*()>& statement) {
    ready();
    pg_result* result = statement();
    if (m_listener)
        m_listener->statementDone();
    return checked(result);
}

void ServerSession::ready() {
    if (m_transactionLost)
        failLostTransaction(); // never autocommit what belonged to it on a new connection
    ensureConnected();
}

ServerResult ServerSession::exec(const QString& sql, const QVariantList& parameters) {
    const Parameters given(parameters);
    const QByteArray text = sql.toUtf8();
    return run([&] {
        return PQexecParams(m_connection, text.constData(), given.count(), given.types.data(),
                            given.values.data(), given.lengths.data(), given.formats.data(), 0);
    });
}

void ServerSession::prepare(const QString& name, const QString& sql) {
    m_statements.insert(name, sql);
}

ServerResult ServerSession::execPrepared(const QString& name, const QVariantList& parameters) {
    ensureConnected(); // a new connection has none of the old one's statements
    const QByteArray statement = name.toUtf8();
    if (!m_preparedOnConnection.contains(name)) {
        const QByteArray text = m_statements.value(name).toUtf8();
        run([&] {
            return PQprepare(m_connection, statement.constData(), text.constData(), 0, nullptr);
        });
        m_preparedOnConnection.insert(name);
    }
    const Parameters given(parameters);
    return run([&] {
        return PQexecPrepared(m_connection, statement.constData(), given.count(),
                              given.values.data(), given.lengths.data(), given.formats.data(), 0);
    });
}

void ServerSession::copyIn(const QString& sql, const std::function<bool(QByteArray&)>& fill) {
    const QByteArray text = sql.toUtf8();
    ready();
    PGresult* started = PQexec(m_connection, text.constData());
    if (PQresultStatus(started) != PGRES_COPY_IN) {
        checked(started); // the COPY itself refused
        return;
    }
    PQclear(started);
    QByteArray rows;
    try {
        for (bool more = true; more;) {
            rows.clear();
            more = fill(rows);
            // -1: the server refused a row already (or went); its answer says which.
            if (!rows.isEmpty() &&
                PQputCopyData(m_connection, rows.constData(), int(rows.size())) != 1)
                break;
        }
    } catch (...) {
        PQputCopyEnd(m_connection, "the engine refused a row");
        while (PGresult* result = PQgetResult(m_connection))
            PQclear(result);
        throw;
    }
    PQputCopyEnd(m_connection, nullptr);
    finishCopy();
}

void ServerSession::finishCopy() {
    PGresult* first = PQgetResult(m_connection);
    while (PGresult* more = PQgetResult(m_connection))
        PQclear(more);
    checked(first);
}

void ServerSession::writeAlone(const std::function<void()>& write) {
    if (!m_inTransaction) {
        write();
        return;
    }
    exec(QStringLiteral("SAVEPOINT zd_write"));
    try {
        write();
        exec(QStringLiteral("RELEASE SAVEPOINT zd_write"));
    } catch (...) {
        try {
            if (!isLost())
                exec(QStringLiteral("ROLLBACK TO SAVEPOINT zd_write"));
        } catch (const EngineError&) {
            // The connection went meanwhile, and the transaction with it: the first failure
            // says so.
        }
        throw;
    }
}

ServerResult ServerSession::execAlone(const QString& sql, const QVariantList& parameters) {
    std::optional<ServerResult> result;
    writeAlone([&] { result.emplace(exec(sql, parameters)); });
    return std::move(*result);
}

void ServerSession::begin() {
    m_transactionLost = false;
    exec(QStringLiteral("BEGIN"));
    m_inTransaction = true;
    m_transaction = ++m_transactions;
}

void ServerSession::commit() {
    // The server would take a COMMIT on a new connection, and nothing of the lost work with it.
    if (std::exchange(m_transactionLost, false))
        failLostTransaction();
    const quint64 committing = std::exchange(m_transaction, 0);
    m_inTransaction = false; // whatever the server answers, the transaction is over
    std::optional<ServerResult> answer;
    try {
        answer.emplace(exec(QStringLiteral("COMMIT")));
    } catch (const EngineError&) {
        m_rolledBack.insert(committing);
        throw;
    }
    // A transaction a statement had already failed in is answered ROLLBACK, not refused.
    if (answer->commandStatus() != "COMMIT") {
        m_rolledBack.insert(committing);
        fail(Err::Unexpected,
             QCoreApplication::translate("engine", "The changes to '%1' were not saved: the "
                                                   "server had already given up the transaction.")
                 .arg(m_address.display()));
    }
}

void ServerSession::dropTransaction() {
    if (m_transaction != 0)
        m_rolledBack.insert(std::exchange(m_transaction, 0));
    m_inTransaction = false;
}

void ServerSession::rollback() {
    m_transactionLost = false;
    dropTransaction();
    if (isLost())
        return; // the server dropped the transaction with the connection
    exec(QStringLiteral("ROLLBACK"));
}

void ServerSession::rollbackQuietly() {
    dropTransaction();
    if (!isLost())
        PQclear(PQexec(m_connection, "ROLLBACK"));
}

QString ServerSession::quoteIdentifier(const QString& name) const {
    const QByteArray text = name.toUtf8();
    char* quoted =
        PQescapeIdentifier(m_connection, text.constData(), static_cast<size_t>(text.size()));
    if (!quoted)
        fail(Err::InvalidName,
             QStringLiteral("'%1' cannot be used as a name on the server.").arg(name));
    const QString result = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    return result;
}

ServerConnection ServerSession::connectionInfo() const {
    ServerConnection info;
    info.host = QString::fromUtf8(PQhost(m_connection));
    info.port = QByteArray(PQport(m_connection)).toInt();
    info.database = QString::fromUtf8(PQdb(m_connection));
    info.phonebook = m_address.phonebook;
    info.user = QString::fromUtf8(PQuser(m_connection));
    info.encrypted = PQsslInUse(m_connection) == 1;
    if (info.encrypted) {
        info.protocol = QString::fromUtf8(PQsslAttribute(m_connection, "protocol"));
        info.cipher = QString::fromUtf8(PQsslAttribute(m_connection, "cipher"));
    }
    info.certificateVerified = info.encrypted && verifiesCertificate(sslModeOf(m_connection));
    return info;
}

} // namespace engine
