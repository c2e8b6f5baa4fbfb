// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <functional>

// Milliseconds that `work` takes.
inline double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// The most memory this process has held so far, in MB; negative where the platform does not
// say.
double peakMemoryMB();
// Starts the peak afresh where the platform can (Linux), so that a step's own peak shows and
// not that of filling the book before it; elsewhere the peak stays the process's so far.
void resetPeakMemory();
