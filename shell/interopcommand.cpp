// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "interopcommand.h"

#include "exporter.h"
#include "importer.h"

#include <cstdio>

InteropCommand::InteropCommand(Direction direction, QString book, QString file,
                               interop::InteropFormat format, interop::CsvDialect csv)
    : m_direction(direction), m_book(std::move(book)), m_file(std::move(file)), m_format(format),
      m_csv(std::move(csv)) {}

int InteropCommand::run() const {
    const interop::Summary summary = m_direction == Direction::Import
                                         ? interop::Importer::run(m_book, m_file, m_format, m_csv)
                                         : interop::Exporter::run(m_book, m_file, m_format, m_csv);
    std::fputs((summary.text() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    if (!summary.succeeded())
        return failed;
    return summary.complete() ? done : doneSkipping;
}
