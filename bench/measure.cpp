// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "measure.h"

#include <QFile>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

void resetPeakMemory() {
#if defined(Q_OS_LINUX)
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
#endif
}

double peakMemoryMB() {
#if defined(Q_OS_LINUX)
    // The high-water mark of this program's own memory: getrusage's maximum carries over the
    // resident size of the process this one was forked from (a benchmark run by itself in a
    // process of its own would report its parent's).
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0; // kB
#endif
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
