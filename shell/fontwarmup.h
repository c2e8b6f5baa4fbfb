// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the program reaches the
// window system, where the font library keeps it for everyone: the main window's first text
// then does not wait for it. On a Linux desktop that is some seventy configuration files and
// twenty caches, about 5 ms. Nothing happens where Qt finds fonts another way.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread m_reading;
};
