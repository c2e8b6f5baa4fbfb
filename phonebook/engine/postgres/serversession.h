// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "serveraddress.h"
#include "serverconnection.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

struct pg_conn;
struct pg_result;

namespace engine {

class ServerListener;

// The rows of one statement. Values come typed by the column's type: integers as qint64,
// booleans as bool, bytea as QByteArray, everything else as QString; SQL NULL as an invalid
// QVariant (as the file store's Null).
class ServerResult {
public:
    explicit ServerResult(pg_result* result);
    ~ServerResult();
    ServerResult(ServerResult&& other) noexcept;
    ServerResult& operator=(ServerResult&& other) noexcept;
    ServerResult(const ServerResult&) = delete;
    ServerResult& operator=(const ServerResult&) = delete;

    int rows() const;
    int columns() const;
    QString columnName(int column) const;
    QVariant value(int row, int column) const;
    // The value as the server sent it, without conversion (none: NULL): many rows read fast.
    std::optional<std::string_view> text(int row, int column) const;
    qint64 integer(int row, int column) const; // 0 for NULL
    qint64 affectedRows() const;               // of an INSERT, UPDATE or DELETE
    QByteArray commandStatus() const;          // the server's tag: "COMMIT", "ROLLBACK", ...

private:
    pg_result* m_result;
};

// One connection to a server (libpq), used by the thread that made it. Values only ever travel
// as parameters (QVariant as ServerResult gives them: QString, integers, bool, QByteArray as
// bytea, invalid as NULL); names reach SQL text only through quoteIdentifier. A failure throws
// EngineError with the engine's number for its SQLSTATE (serverfailure.h). A connection the
// server or the network dropped is reported once (3043) and made again by the next statement;
// a transaction it was in is gone with it, and said so.
class ServerSession {
public:
    // Connects, asking askedPasswords() when the server wants a password the name and libpq's
    // files did not give (3051 with the server's reason when refused).
    explicit ServerSession(ServerAddress address);
    ~ServerSession();
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    ServerResult exec(const QString& sql, const QVariantList& parameters = {});
    // A statement prepared once per connection under `name` (again after a reconnection)
    // and run with parameters.
    void prepare(const QString& name, const QString& sql);
    ServerResult execPrepared(const QString& name, const QVariantList& parameters = {});
    // A COPY ... FROM STDIN: `fill` appends the next rows in COPY's text format to its buffer
    // and returns false after the last. When `fill` throws, the server is told to drop the
    // COPY (its rows with it) and the exception goes on.
    void copyIn(const QString& sql, const std::function<bool(QByteArray& rows)>& fill);

    // A write that the server may refuse: inside a transaction it runs under a savepoint, so
    // that a refusal undoes it alone and the transaction goes on, as a file's does (the server
    // would otherwise refuse everything after it, and take the COMMIT as a ROLLBACK).
    void writeAlone(const std::function<void()>& write);
    ServerResult execAlone(const QString& sql, const QVariantList& parameters);

    // Explicit transactions; inTransaction() is true between begin and commit/rollback.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }
    // The open transaction's number (0 outside one), and whether a transaction of that number
    // ended without its changes (rolled back, refused at COMMIT, or lost with the connection):
    // what was read in it is no longer the server's.
    quint64 transaction() const { return m_transaction; }
    bool rolledBack(quint64 transaction) const { return m_rolledBack.contains(transaction); }
    // Runs `work` in a transaction of its own unless one is open already, where it joins it;
    // rolled back when `work` throws.
    template <typename Work> void atomically(Work&& work) {
        if (m_inTransaction) {
            work();
            return;
        }
        begin();
        try {
            work();
        } catch (...) {
            rollbackQuietly();
            throw;
        }
        commit();
    }

    // LISTEN on `channel`, on this connection and on every one that replaces it: `heard` is
    // told, from the event loop, when another connection's save notifies it (serverlistener.h).
    void listen(const QString& channel, std::function<void()> heard);
    // Nothing more is told, though record sets keep the session after the book closed.
    void stopListening();

    // The connection was lost; the next statement connects again.
    bool isLost() const;
    void reconnect();

    QString quoteIdentifier(const QString& name) const;
    const ServerAddress& address() const { return m_address; }
    ServerConnection connectionInfo() const;

private:
    void connect();
    void ensureConnected();
    void ready(); // for a statement: connected, and no lost transaction left unsaid
    void startListening();
    void rollbackQuietly();
    void finishCopy();
    ServerResult checked(pg_result* result);
    ServerResult run(const std::function<pg_result*()>& statement);
    [[noreturn]] void failLostTransaction();
    void dropTransaction();

    ServerAddress m_address;
    QByteArray m_askedPassword; // the one the user gave, if any
    pg_conn* m_connection = nullptr;
    bool m_inTransaction = false;
    bool m_transactionLost = false; // with the connection, before it was committed
    quint64 m_transaction = 0;
    quint64 m_transactions = 0;
    QSet<quint64> m_rolledBack;
    QHash<QString, QString> m_statements; // prepared name -> text
    QSet<QString> m_preparedOnConnection; // those prepared on the current connection
    std::unique_ptr<ServerListener> m_listener;
};

} // namespace engine
