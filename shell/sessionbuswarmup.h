// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Qt asks the session bus whether the desktop shows menus of its own the first time a menu
// bar is made, and connecting to the bus takes milliseconds: more where there is no bus and
// its library tries to start one. Connected on a thread of its own once the application
// object exists, while the main window's first controls are made, the bus is ready when the
// window's menu bar asks. Nothing happens where Qt has no session bus.
class SessionBusWarmUp {
public:
    SessionBusWarmUp();

private:
    std::jthread m_work; // joined when it ends
};
