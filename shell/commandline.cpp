// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "commandline.h"

CommandLine::CommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit.")),
      m_version(QStringLiteral("version"), tr("Show the program's version and exit.")) {
    m_parser.setApplicationDescription(
        tr("Keep telephone directories of names, numbers and addresses."));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addPositionalArgument(tr("file"), tr("A phone book to open at start."), tr("[file]"));
}

CommandLine::Request CommandLine::parse(const QStringList& arguments) {
    Request request;
    const auto usageError = [&](const QString& problem) {
        request.exitCode = 2;
        request.errors = problem + QLatin1Char('\n') + m_parser.helpText();
        return request;
    };
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());
    if (m_parser.isSet(m_help)) {
        request.exitCode = 0;
        request.output = m_parser.helpText();
        return request;
    }
    if (m_parser.isSet(m_version)) {
        request.exitCode = 0;
        request.output = QCoreApplication::applicationName() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return request;
    }
    const QStringList files = m_parser.positionalArguments();
    if (files.size() > 1)
        return usageError(tr("Only one phone book can be opened at start."));
    if (!files.isEmpty())
        request.file = files.first();
    return request;
}

QString CommandLine::alreadyRunning(const QString& file) {
    return tr("%1 is already running; %2 was not opened.\n")
        .arg(QCoreApplication::applicationName(), file);
}
