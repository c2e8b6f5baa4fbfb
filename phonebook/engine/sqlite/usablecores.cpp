// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "usablecores.h"

#include <QThread>
#include <algorithm>

#if defined(Q_OS_LINUX)
#include <sched.h>
#endif

namespace engine {

int usableCores() {
#if defined(Q_OS_LINUX)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, QThread::idealThreadCount());
}

} // namespace engine
