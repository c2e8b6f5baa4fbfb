// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "childprocess.h"

#include <QDeadlineTimer>

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments) {
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.start();
    m_process.waitForStarted();
}

ChildProcess::~ChildProcess() {
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

// The one deadline covers the whole wait: if half a line arrives after 4 of 10 seconds, the next
// wait gets the remaining 6.
QString ChildProcess::nextLine(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired() ||
            !m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    if (!m_process.canReadLine())
        return {};
    // Drops the '\n'; a blank line therefore comes back empty, just as a timeout does.
    return QString::fromUtf8(m_process.readLine()).chopped(1);
}

void ChildProcess::send(const QString& line) {
    m_process.write((line + '\n').toUtf8());
    // write() only buffers; without this wait the command could stay unsent while no event loop
    // runs.
    m_process.waitForBytesWritten();
}

bool ChildProcess::finish() {
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        kill();
        return false;
    }
    // The exit code means something only after a normal exit, so that is tested first.
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void ChildProcess::kill() {
    m_process.kill();
    m_process.waitForFinished();
}
