// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "sessionbuswarmup.h"

#ifdef ZD_HAVE_DBUS
#include <QDBusConnection>
#endif

SessionBusWarmUp::SessionBusWarmUp() {
#ifdef ZD_HAVE_DBUS
    // Qt keeps one connection to the bus for the whole program, made by whichever thread asks
    // first, and documents it as usable from any thread.
    m_work = std::jthread([] { QDBusConnection::sessionBus(); });
#endif
}
