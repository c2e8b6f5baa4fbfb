// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "interopcommand.h"

#include "interop/exporter.h"
#include "interop/exporttarget.h"
#include "interop/importer.h"

#include <cstdio>

// Runs one import or export asked for on the command line and turns its outcome into an exit code.
// An import goes straight to the importer; an export first passes the checks on its target. Either
// way a Summary comes back, so a refused export is reported along the same path as a finished run.
InteropCommand::InteropCommand(Direction direction, QString book, QString file,
                               interop::InteropFormat format, interop::CsvDialect csv,
                               bool replaceExisting)
    : m_direction(direction), m_book(std::move(book)), m_file(std::move(file)), m_format(format),
      m_csv(std::move(csv)), m_replaceExisting(replaceExisting) {}

interop::Summary InteropCommand::exportUnlessInTheWay() const {
    interop::Summary refused(interop::Summary::Kind::Export);
    // Asked first, so replaceExisting cannot override this refusal: it counts only against the
    // second test, a file that would be replaced.
    if (const auto refusal = interop::ExportTarget::refusal(m_book, m_file))
        refused.failure = *refusal;
    else if (const auto replaced = interop::ExportTarget::replaced(m_file);
             replaced && !m_replaceExisting)
        refused.failure = tr("%1 Give --force to replace it.").arg(*replaced);
    else
        return interop::Exporter::run(m_book, m_file, m_format, m_csv);
    return refused;
}

int InteropCommand::run() const {
    const interop::Summary summary = m_direction == Direction::Import
                                         ? interop::Importer::run(m_book, m_file, m_format, m_csv)
                                         : exportUnlessInTheWay();
    // Standard output may be carrying the exported entries, when FILE is "-", so the text must
    // stay out of it.
    std::fputs((summary.text() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Tested before complete(), so that a failure gives 1 and never 3.
    if (!summary.succeeded())
        return failed;
    return summary.complete() ? done : doneSkipping;
}
