// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "interop/csvdialect.h"
#include "interop/interopformat.h"
#include "interop/summary.h"

#include <QCoreApplication>
#include <QString>

// The headless modes `--import BOOK FILE` and `--export BOOK FILE`, as the command line asked
// for them. They take no single-instance lock and show no window, so they run while the
// program is open elsewhere; the summary goes to standard error. FILE "-" is standard input
// or output.
class InteropCommand {
    Q_DECLARE_TR_FUNCTIONS(InteropCommand)
public:
    // The exit codes of run(); a command line not understood ends with CommandLine's.
    static constexpr int done = 0;   // every entry went in (or out)
    static constexpr int failed = 1; // nothing was changed
    // done, but some cards or rows were not imported, or held what the phone book cannot keep
    static constexpr int doneSkipping = 3;

    enum class Direction { Import, Export };

    // An export replaces an existing FILE only when `replaceExisting` says so.
    InteropCommand(Direction direction, QString book, QString file, interop::InteropFormat format,
                   interop::CsvDialect csv, bool replaceExisting);

    int run() const;

private:
    // Nothing is written over the phone book, nor over what is not a plain file, nor over a
    // file that exists unless the user said so.
    interop::Summary exportUnlessInTheWay() const;

    Direction m_direction;
    QString m_book;
    QString m_file;
    interop::InteropFormat m_format;
    interop::CsvDialect m_csv;
    bool m_replaceExisting;
};
