// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "timing.h"

#include "measure.h"

#include <QFile>
#include <algorithm>
#include <vector>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Times a piece of work warm or cold and reduces the runs to their fastest and median. Both timing
// functions go through before, work and after in that order and measure the work alone. The cold
// one drops the file's pages after before has run, so that pages of the file read there don't stay
// cached, and gives up at the first drop that fails.
bool dropFromPageCache(const QString& file) {
#if defined(Q_OS_LINUX)
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    ::fdatasync(fd); // only clean pages can be dropped
    // A length of 0 reaches to the end of the file.
    const bool dropped = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    return dropped;
#else
    Q_UNUSED(file);
    return false;
#endif
}

} // namespace

Timing summaryOf(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    // Needs at least one run. Seven runs give index 3, the middle one; an even count gives the
    // upper of the middle two, so four runs give index 2.
    return {runs.front(), runs[runs.size() / 2], int(runs.size())};
}

Timing timeRepeated(const std::function<void()>& work, int repeats, int warmups,
                    const std::function<void()>& after, const std::function<void()>& before) {
    for (int i = 0; i < warmups; ++i) {
        if (before)
            before();
        work();
        if (after)
            after();
    }
    std::vector<double> runs;
    for (int i = 0; i < repeats; ++i) {
        if (before)
            before();
        runs.push_back(millisecondsOf(work));
        if (after)
            after();
    }
    return summaryOf(std::move(runs));
}

std::optional<Timing> timeCold(const QString& file, const std::function<void()>& work, int repeats,
                               const std::function<void()>& after,
                               const std::function<void()>& before) {
    std::vector<double> runs;
    for (int i = 0; i < repeats; ++i) {
        if (before)
            before();
        if (!dropFromPageCache(file))
            return std::nullopt;
        runs.push_back(millisecondsOf(work));
        if (after)
            after();
    }
    return summaryOf(std::move(runs));
}
