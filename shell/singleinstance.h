// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <QPointer>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// Held for the life of the process so that a second start can tell the program runs. The
// lock lies in a directory that only the user can write (the runtime directory, or else one
// in the user's cache), so no other user can hold it for us, and a lock left by a killed
// process is recognised as stale. Beside it the running instance listens on a local socket,
// through which a second start hands over the file it was given.
class SingleInstance {
public:
    // False when another instance of the program holds the lock.
    bool acquire();

    // For a second start: hands `file` to the instance that runs, which opens it. False when
    // it could not be reached or did not take it.
    bool handOver(const QString& file) const;

    // For the instance that holds the lock, once the application object exists: every file a
    // later start hands over goes to `take`, from the event loop.
    void listen(std::function<void(const QString& file)> take);

private:
    static void takeFile(QLocalSocket* client,
                         const std::function<void(const QString& file)>& take);

    QString m_dir;
    std::unique_ptr<QLockFile> m_lock;
    QPointer<QLocalServer> m_server; // owned by the application object
};
