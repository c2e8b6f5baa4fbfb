// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A helper program run beside the test, spoken to one line at a time: commands go to its
// standard input, and it answers each on a line of its standard output.
class ChildProcess {
public:
    ChildProcess(const QString& program, const QStringList& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line it printed, without its line end; empty if none came before the deadline
    // or the program ended.
    QString nextLine(int timeoutMs = 10000);
    void send(const QString& line);

    // Closes its input, which tells it to end, and waits; true when it ended by itself with
    // exit code 0.
    bool finish();
    // Ends it at once, as a crash would (SIGKILL on Unix).
    void kill();

    QString errorOutput() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
};
