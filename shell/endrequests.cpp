// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "endrequests.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing: it writes a byte that the event loop reads.
int requestPipe[2] = {-1, -1};

void onRequest(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(requestPipe[0], &byte, 1);
}

} // namespace
#endif

void EndRequests::hold() {
#ifdef Q_OS_UNIX
    if (requestPipe[0] != -1 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, requestPipe))
        return;
    struct sigaction action = {};
    action.sa_handler = onRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
#endif
}

EndRequests::EndRequests(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
    hold();
    if (requestPipe[1] == -1)
        return;
    auto* requests = new QSocketNotifier(requestPipe[1], QSocketNotifier::Read, this);
    connect(requests, &QSocketNotifier::activated, this, [] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(requestPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
#endif
}
