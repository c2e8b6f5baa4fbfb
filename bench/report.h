// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "timing.h"

#include <QString>
#include <optional>

// The engine benchmark's printout: each figure beside its targets, and the peers' figures
// beside ours.
class Report {
public:
    explicit Report(int entries) : m_entries(entries) {}

    // `limit1M` is the target at 1,000,000 entries (at 100,000 every step with one has 20 ms);
    // `limit` holds at every size.
    void time(const char* what, const Timing& t, std::optional<double> limit1M = {},
              std::optional<double> limit = {}) const;
    // A step that reads the whole file: its target shrinks with the file.
    void timeWholeFile(const char* what, const Timing& t, double limit1M) const;
    // A peer's or a limit's figure; `found` < 0 when it has no count to give, and a count other
    // than ours is shown loudly, since then the two did not do the same work.
    static void reference(const char* what, const Timing& t, int found = -1, int ours = -1);
    static void figure(const char* what, double value, const char* unit,
                       std::optional<double> limit = {}, bool atLeast = false);
    static void line(const QString& text);

private:
    std::optional<double> limitFor(std::optional<double> limit1M) const;
    int m_entries;
};
