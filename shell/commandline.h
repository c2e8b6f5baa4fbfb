// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "copycommand.h"
#include "interopcommand.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

// What the command line asks of the program: every option it knows, the window's and the
// headless import's, export's and copy's; Qt's own options are left to Qt. Parsed before any window
// system is reached, so that --help, --version, a mistyped option and the headless modes work
// without a display. A new option is one member, one addOption in the constructor and one
// field of Request.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    static constexpr int usageError = 2; // the exit code of a command line not understood

    struct Request {
        // Set when the program is to end at once with this code, after printing the texts.
        std::optional<int> exitCode;
        QString output; // for standard output
        QString errors; // for standard error
        QString file;   // a phone book to open once the main window shows; empty for none
        // An import or export to run instead of the window.
        std::optional<InteropCommand> interop;
        // A copy of one phone book into a new one, instead of the window.
        std::optional<CopyCommand> copy;
        QString create; // a phone book to make instead of showing the window; empty for none
    };

    // Needs the application's name and version set; reads no arguments yet.
    CommandLine();

    // `arguments` as QCoreApplication::arguments() gives them, program name first.
    Request parse(const QStringList& arguments);

    // Told on standard error by a second start that was given a file.
    static QString alreadyRunning(const QString& file);

private:
    QString helpText() const;
    // The import or export asked for; a usage error's text in `problem` when it is not whole.
    std::optional<InteropCommand> interopCommand(QString* problem) const;
    std::optional<CopyCommand> copyCommand(QString* problem) const;
    bool isAnySet(std::initializer_list<const QCommandLineOption*> options) const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_create;
    QCommandLineOption m_import;
    QCommandLineOption m_export;
    QCommandLineOption m_copy;
    QCommandLineOption m_format;
    QCommandLineOption m_encoding;
    QCommandLineOption m_separator;
    QCommandLineOption m_force;
};
