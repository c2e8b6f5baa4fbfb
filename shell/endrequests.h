// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Ends the program as its Exit does when the system asks it to end (a session that closes,
// kill, Ctrl+C in the terminal it was started from), instead of dying where it stands: the
// single-instance lock is then released, and the next start need not find out that a lock
// left behind is stale. Does nothing where the system has no such requests.
class EndRequests : public QObject {
    Q_OBJECT
public:
    // From now on a request to end is held until an object below acts on it; asked before the
    // window system is reached, so that a request in between is not lost.
    static void hold();
    // Quits the application's event loops on a request held or to come.
    explicit EndRequests(QObject* parent = nullptr);
};
