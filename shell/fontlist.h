// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Has Qt list the system's fonts on a thread of its own once the application object has
// reached the window system, while the main window's controls are being made: the window's
// first text then finds the list made (about a millisecond on a Linux desktop). Qt makes the
// list once, under its own lock, for every thread. Only where Qt finds fonts through fontconfig.
class FontList {
public:
    FontList();
    ~FontList();
    FontList(const FontList&) = delete;
    FontList& operator=(const FontList&) = delete;

private:
    std::thread m_listing;
};
