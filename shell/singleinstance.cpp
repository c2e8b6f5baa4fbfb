// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "singleinstance.h"

#include <QDir>
#include <QStandardPaths>

bool SingleInstance::acquire() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_lock = std::make_unique<QLockFile>(dir + QStringLiteral("/zelbo-directory.lock"));
    m_lock->setStaleLockTime(0); // held for as long as we run; only a dead owner makes it stale
    if (m_lock->tryLock(0))
        return true;
    // Anything but "another instance holds it" (an unwritable directory, say) must not keep
    // the user from working.
    return m_lock->error() != QLockFile::LockFailedError;
}
