// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "presence.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#ifdef Q_OS_LINUX
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// The connections of this process that have one file open, under one descriptor. The mark
// is the process's own, so it never stands in the way of its own connections; between them
// SQLite's locking governs.
struct Holders {
    int descriptor = -1;
    int shared = 0;
    int exclusive = 0;
};

QHash<QString, Holders>& holdersByFile() {
    static QHash<QString, Holders> files;
    return files;
}

#ifdef Q_OS_LINUX
// A whole-file flock: on Linux it is apart from the fcntl locks that SQLite takes (and
// drops, for the whole file at once, after every read), so neither disturbs the other.
void openDescriptor(Holders& holders, const QString& name) {
    holders.descriptor = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
}

// Closing a descriptor of the file drops every fcntl lock of the process on it, SQLite's
// too; so it is closed only when no connection of this process has the file any more.
void closeDescriptor(int descriptor) {
    if (descriptor >= 0)
        ::close(descriptor);
}

// A file that could not be opened takes no mark.
bool mark(const Holders& holders) {
    if (holders.descriptor < 0)
        return true;
    return flock(holders.descriptor, (holders.exclusive > 0 ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}
#else
void openDescriptor(Holders&, const QString&) {}
void closeDescriptor(int) {}
bool mark(const Holders&) {
    return true;
}
#endif

} // namespace

std::unique_ptr<Presence> Presence::claim(const QString& name, bool exclusive, int waitMs) {
    const QString key = QFileInfo(name).canonicalFilePath();
    QHash<QString, Holders>& files = holdersByFile();
    Holders holders = files.value(key);
    const bool first = holders.descriptor < 0;
    if (first)
        openDescriptor(holders, name); // unreadable: SQLite's locking alone
    (exclusive ? holders.exclusive : holders.shared) += 1;
    const QDeadlineTimer deadline(waitMs);
    while (!mark(holders)) {
        if (deadline.hasExpired()) {
            if (first)
                closeDescriptor(holders.descriptor);
            return nullptr;
        }
        QThread::msleep(10);
    }
    files.insert(key, holders);
    return std::unique_ptr<Presence>(new Presence(key, exclusive));
}

int Presence::descriptor() const {
    return holdersByFile().value(m_key).descriptor;
}

Presence::~Presence() {
    QHash<QString, Holders>& files = holdersByFile();
    Holders& holders = files[m_key];
    (m_exclusive ? holders.exclusive : holders.shared) -= 1;
    if (holders.exclusive + holders.shared == 0) {
        closeDescriptor(holders.descriptor);
        files.remove(m_key);
        return;
    }
    mark(holders); // an exclusive holder gone: the sharers' mark is shared again
}

} // namespace engine
