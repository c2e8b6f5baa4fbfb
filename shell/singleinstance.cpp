// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace

bool SingleInstance::acquire() {
    const QString dir = lockDirectory();
    if (dir.isEmpty())
        return true; // nowhere safe to tell: a lock that others could hold would shut us out
    m_lock = std::make_unique<QLockFile>(dir + QStringLiteral("/zelbo-directory.lock"));
    m_lock->setStaleLockTime(0); // held for as long as we run; only a dead owner makes it stale
    if (m_lock->tryLock(0))
        return true;
    // Anything but "another instance holds it" (an unwritable directory, say) must not keep
    // the user from working.
    return m_lock->error() != QLockFile::LockFailedError;
}
