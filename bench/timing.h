// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A figure of the benchmarks: the fastest and the median of several measured runs, after
// runs that warm the caches up and are not counted.
struct Timing {
    double minMs = 0;
    double medianMs = 0;
    int runs = 0;
};

// The fastest and the median of the measured `runs`.
Timing summaryOf(std::vector<double> runs);

// `after`, where given, ends each run outside its time: the closing of what it opened;
// `before` readies each run outside its time.
Timing timeRepeated(const std::function<void()>& work, int repeats = 7, int warmups = 1,
                    const std::function<void()>& after = {},
                    const std::function<void()>& before = {});

// Each run starts with the pages of `file` dropped from the system's page cache, as after a
// restart; nullopt where the platform cannot drop them.
std::optional<Timing> timeCold(const QString& file, const std::function<void()>& work,
                               int repeats = 5, const std::function<void()>& after = {},
                               const std::function<void()>& before = {});
