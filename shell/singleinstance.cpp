// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "singleinstance.h"

#include "phonebook/bookname.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Only the user can put anything here: a directory of the user's own that nobody else may
// write to. A symbolic link could be swapped for another directory, so it does not count.
bool onlyUserWrites(const QString& dir) {
    const QFileInfo info(dir);
    if (dir.isEmpty() || !info.isDir() || info.isSymLink())
        return false;
#ifdef Q_OS_UNIX
    return info.ownerId() == uint(geteuid()) &&
           !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
#else
    return true; // the per-user locations of the other systems are the user's own
#endif
}

// The session's runtime directory; without one (su, sudo, cron, some ssh sessions) Qt falls
// back to a directory in the shared temporary directory, which another user may have made
// first, so then a directory in the user's own cache.
QString lockDirectory() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (onlyUserWrites(runtime))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                          QStringLiteral("/zelbo-directory");
    if (QDir().mkpath(cache))
        QFile::setPermissions(cache, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
    return onlyUserWrites(cache) ? cache : QString();
}

const QString socketName = QStringLiteral("/zelbo-directory.socket");
// A file name, however long, fits; more is not a file name, and is not read on.
constexpr qint64 longestMessage = 64 * 1024;
const QByteArray taken = QByteArrayLiteral("taken\n");

} // namespace

bool SingleInstance::acquire() {
    m_dir = lockDirectory();
    if (m_dir.isEmpty())
        return true; // nowhere safe to tell: a lock that others could hold would shut us out
    m_lock = std::make_unique<QLockFile>(m_dir + QStringLiteral("/zelbo-directory.lock"));
    m_lock->setStaleLockTime(0); // held for as long as we run; only a dead owner makes it stale
    if (m_lock->tryLock(0))
        return true;
    // Anything but "another instance holds it" (an unwritable directory, say) must not keep
    // the user from working.
    return m_lock->error() != QLockFile::LockFailedError;
}

bool SingleInstance::handOver(const QString& file) const {
    if (m_dir.isEmpty())
        return false;
    QLocalSocket socket;
    // The instance that runs may be starting still, its lock taken but its socket not yet
    // listening.
    const QDeadlineTimer starting(3000);
    for (;;) {
        socket.connectToServer(m_dir + socketName);
        if (socket.waitForConnected(int(starting.remainingTime())))
            break;
        if (starting.hasExpired())
            return false;
        QThread::msleep(50);
    }
    // A file's name means the same to the instance that runs, wherever that was started.
    socket.write(phonebook::bookName(QDir::currentPath(), file).toUtf8() + '\n');
    const QDeadlineTimer answering(5000);
    while (socket.bytesAvailable() < taken.size() &&
           socket.waitForReadyRead(int(answering.remainingTime()))) {
    }
    return socket.read(taken.size()) == taken;
}

void SingleInstance::listen(std::function<void(const QString& file)> take) {
    if (m_dir.isEmpty() || !m_lock || !m_lock->isLocked())
        return;
    const QString path = m_dir + socketName;
    // We hold the lock, so a socket found here is one a killed instance left behind.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(QCoreApplication::instance());
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        delete m_server; // a second start then says that its file was not opened
        return;
    }
    QObject::connect(m_server, &QLocalServer::newConnection, m_server, [this, take] {
        while (QLocalSocket* client = m_server->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client,
                             [client, take] { takeFile(client, take); });
        }
    });
}

// One line, the file's name in UTF-8, from a start of the user's own; anything else is
// dropped unread.
void SingleInstance::takeFile(QLocalSocket* client,
                              const std::function<void(const QString& file)>& take) {
    if (!client->canReadLine()) {
        if (client->bytesAvailable() > longestMessage)
            client->abort();
        return;
    }
    QObject::disconnect(client, &QLocalSocket::readyRead, nullptr, nullptr);
    const QByteArray line = client->readLine(longestMessage + 1);
    const QString file = QString::fromUtf8(line.chopped(1));
    if (!line.endsWith('\n') || file.isEmpty() || line.contains('\0') ||
        file.toUtf8() != line.chopped(1)) {
        client->abort();
        return;
    }
    client->write(taken);
    client->flush();
    // The window takes it from the event loop, not in the middle of this socket's reading.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [take, file] { take(file); }, Qt::QueuedConnection);
}
