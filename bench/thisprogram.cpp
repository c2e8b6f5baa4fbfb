// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "thisprogram.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <stdexcept>

namespace {

// Runs the current executable again as a child process and blocks until it ends. Both public
// functions choose the channel mode before they call run, since it has to be set before the start.
// run throws when the child fails to start or crashes, but hands a plain exit code back, so a
// nonzero code is an error only to the reading function.
int run(QProcess& process, const QStringList& arguments) {
    std::fflush(stdout); // ours first, in order
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // The -1 lifts QProcess's default limit of 30 seconds.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error(
            qPrintable(QStringLiteral("the benchmark's own process failed: %1 (%2)")
                           .arg(process.errorString(), arguments.join(' '))));
    return process.exitCode();
}

} // namespace

int runThisProgramShowing(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    return run(process, arguments);
}

QByteArray runThisProgramReading(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (run(process, arguments) != 0)
        throw std::runtime_error(
            qPrintable(QStringLiteral("the benchmark's own process said it failed (%1)")
                           .arg(arguments.join(' '))));
    return process.readAllStandardOutput();
}
