// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "measure.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

double peakMemoryMB() {
#if defined(Q_OS_UNIX)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
#if defined(Q_OS_MACOS)
    return usage.ru_maxrss / (1024.0 * 1024.0); // bytes there
#else
    return usage.ru_maxrss / 1024.0; // kilobytes
#endif
#else
    return -1;
#endif
}
