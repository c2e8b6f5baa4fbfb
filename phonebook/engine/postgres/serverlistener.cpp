// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverlistener.h"

#include <QSocketNotifier>
#include <QTimer>
#include <libpq-fe.h>

namespace engine {

ServerListener::ServerListener(QString channel, std::function<void()> heard)
    : m_channel(std::move(channel)), m_heard(std::move(heard)) {}

ServerListener::~ServerListener() = default;

void ServerListener::follow(pg_conn* connection) {
    m_notifier.reset();
    m_connection = connection;
    const int socket = m_connection ? PQsocket(m_connection) : -1;
    if (socket < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &m_context,
                     [this] { readSocket(); });
}

void ServerListener::statementDone() {
    if (m_connection)
        takeNotifications();
}

void ServerListener::readSocket() {
    if (!PQconsumeInput(m_connection) || PQstatus(m_connection) != CONNECTION_OK) {
        // The server or the network went: nothing more will be heard on this socket, and the
        // next statement connects again.
        m_notifier.reset();
        m_connection = nullptr;
        tell();
        return;
    }
    takeNotifications();
}

void ServerListener::takeNotifications() {
    const int own = PQbackendPID(m_connection);
    bool heard = false;
    while (PGnotify* notification = PQnotifies(m_connection)) {
        heard = heard || notification->be_pid != own;
        PQfreemem(notification);
    }
    if (heard)
        tell();
}

// Never from inside a statement of the session, and a burst of saves is told once.
void ServerListener::tell() {
    if (m_telling)
        return;
    m_telling = true;
    QTimer::singleShot(0, &m_context, [this] {
        m_telling = false;
        m_heard();
    });
}

} // namespace engine
