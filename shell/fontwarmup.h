// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Font work done on a thread of its own while the main thread goes on, so that the main
// window's first text does not wait for it. Nothing happens where Qt finds fonts other than
// through fontconfig.
// - Configuration, while the program reaches the window system: the font library reads its
//   configuration, some seventy files and twenty caches on a Linux desktop (about 5 ms), once
//   for everyone.
// - Families, once the application object exists, while the window's controls are made: Qt
//   lists the system's fonts (about 1 ms), once, under its own lock, for every thread; then a
//   text is measured in the windows' font, which finds the families it falls back on.
class FontWarmUp {
public:
    enum class Step { Configuration, Families };
    explicit FontWarmUp(Step step);

private:
    std::jthread m_work; // joined when it ends
};
