// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of the program. Parsed before any window system is reached, so
// that --help, --version and a mistyped option work without a display. A new option is one
// member, one addOption in the constructor and one field of Request.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    struct Request {
        // Set when the program is to end at once with this code, after printing the texts.
        std::optional<int> exitCode;
        QString output; // for standard output
        QString errors; // for standard error
        QString file;   // a phone book to open once the main window shows; empty for none
    };

    // Needs the application's name and version set; reads no arguments yet.
    CommandLine();

    // `arguments` as QCoreApplication::arguments() gives them, program name first.
    Request parse(const QStringList& arguments);

    // Told on standard error by a second start that was given a file.
    static QString alreadyRunning(const QString& file);

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};
