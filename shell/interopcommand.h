// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "csvdialect.h"
#include "interopformat.h"

#include <QString>

// The headless modes `--import BOOK FILE` and `--export BOOK FILE`, as the command line asked
// for them. They take no single-instance lock and show no window, so they run while the
// program is open elsewhere; the summary goes to standard error.
class InteropCommand {
public:
    // The exit codes of run(); a command line not understood ends with CommandLine's.
    static constexpr int done = 0;   // every entry went in (or out)
    static constexpr int failed = 1; // nothing was changed
    // done, but some cards or rows were not imported, or held what the phone book cannot keep
    static constexpr int doneSkipping = 3;

    enum class Direction { Import, Export };

    InteropCommand(Direction direction, QString book, QString file, interop::InteropFormat format,
                   interop::CsvDialect csv);

    int run() const;

private:
    Direction m_direction;
    QString m_book;
    QString m_file;
    interop::InteropFormat m_format;
    interop::CsvDialect m_csv;
};
