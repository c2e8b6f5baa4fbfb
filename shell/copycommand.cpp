// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "copycommand.h"

#include "interop/bookcopy.h"

#include <cstdio>

// Hands both names to interop::BookCopy, prints its summary whether or not the copy succeeded, and
// returns done or failed accordingly.
CopyCommand::CopyCommand(QString source, QString target)
    : m_source(std::move(source)), m_target(std::move(target)) {}

int CopyCommand::run() const {
    const interop::Summary summary = interop::BookCopy::run(m_source, m_target);
    // The temporary byte array lives until fputs returns.
    std::fputs((summary.text() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return summary.succeeded() ? done : failed;
}
