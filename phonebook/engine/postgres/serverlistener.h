// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

struct pg_conn;
class QSocketNotifier;

namespace engine {

// LISTEN on one channel of a session's connection, and the notifications from other
// connections told to `heard` from the event loop of the thread that owns the session (the
// session's own saves are left out). libpq takes in notifications while it waits for a
// statement's answer too, so the session hands each statement's end here as well. A lost
// connection is told once, since what was saved meanwhile cannot be heard.
class ServerListener {
public:
    ServerListener(QString channel, std::function<void()> heard);
    ~ServerListener();
    ServerListener(const ServerListener&) = delete;
    ServerListener& operator=(const ServerListener&) = delete;

    const QString& channel() const { return m_channel; }
    // The connection now listening (after LISTEN), or a new one that replaced it.
    void follow(pg_conn* connection);
    // After a statement: the notifications libpq took in while it ran.
    void statementDone();

private:
    void readSocket();
    void takeNotifications();
    void tell();

    QString m_channel;
    std::function<void()> m_heard;
    pg_conn* m_connection = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QObject m_context; // deferred calls go with the listener
    bool m_telling = false;
};

} // namespace engine
