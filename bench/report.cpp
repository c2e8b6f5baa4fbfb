// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "report.h"

#include <QByteArray>
#include <cstdio>

namespace {

// Prints timings and other figures in aligned columns, each with the targets that apply to it and
// whether they were met. Times are judged by their median, never by their minimum, and a figure
// without a target is printed bare. The number of entries given at construction decides which
// size-bound target counts.
QByteArray verdict(double median, std::optional<double> limit) {
    if (!limit)
        return {};
    return QByteArray::number(*limit) + (median <= *limit ? " ms (met)" : " ms (OVER TARGET)");
}

} // namespace

void Report::time(const char* what, const Timing& t, std::optional<double> limit1M,
                  std::optional<double> limit) const {
    QByteArray targets = verdict(t.medianMs, limitFor(limit1M));
    if (limit)
        targets += (targets.isEmpty() ? "" : ", ") + verdict(t.medianMs, limit);
    std::printf("  %-46s min %9.2f ms  median %9.2f ms  (%d runs)%s%s\n", what, t.minMs, t.medianMs,
                t.runs, targets.isEmpty() ? "" : "   target ", targets.constData());
}

void Report::timeWholeFile(const char* what, const Timing& t, double limit1M) const {
    // The product is a double before it is divided, so nothing is cut off: 500 ms at a million
    // entries becomes 50 ms at 100,000.
    time(what, t, {}, limit1M * m_entries / 1'000'000);
}

void Report::reference(const char* what, const Timing& t, int found, int ours) {
    std::printf("    %-44s min %9.2f ms  median %9.2f ms", what, t.minMs, t.medianMs);
    // A negative count on either side means there is nothing to compare, so no difference is
    // reported.
    if (found < 0)
        std::printf("\n");
    else if (ours < 0 || found == ours)
        std::printf("  found %d\n", found);
    else
        std::printf("  found %d, ours %d: COUNTS DIFFER, NOT THE SAME WORK\n", found, ours);
}

void Report::figure(const char* what, double value, const char* unit, std::optional<double> limit,
                    bool atLeast) {
    QByteArray v;
    if (limit)
        v = QByteArray("   target ") + QByteArray::number(*limit) +
            ((atLeast ? value >= *limit : value <= *limit) ? " (met)" : " (OVER TARGET)");
    std::printf("  %-46s %10.2f %s%s\n", what, value, unit, v.constData());
}

void Report::line(const QString& text) {
    std::printf("  %s\n", qPrintable(text));
}

std::optional<double> Report::limitFor(std::optional<double> limit1M) const {
    if (!limit1M)
        return std::nullopt;
    // Sizes other than these two get no target from limit1M, even when the caller passed one.
    if (m_entries == 100'000)
        return 20.0;
    return m_entries == 1'000'000 ? limit1M : std::nullopt;
}
