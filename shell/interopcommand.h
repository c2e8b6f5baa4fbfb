// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QStringList>

// The headless modes `--import BOOK FILE` and `--export BOOK FILE` (with `--format` when the
// file's extension does not say it). They take no single-instance lock and show no window, so
// they run while the program is open elsewhere; the summary goes to standard error.
class InteropCommand {
    Q_DECLARE_TR_FUNCTIONS(InteropCommand)
public:
    // The exit codes.
    static constexpr int done = 0;         // every entry went in (or out)
    static constexpr int failed = 1;       // nothing was changed
    static constexpr int usageError = 2;   // the command line was not understood
    static constexpr int doneSkipping = 3; // done, but some cards or rows were not imported

    static bool isRequested(int argc, char** argv);
    // Runs the command of `arguments` (the program's name first); returns its exit code.
    static int run(const QStringList& arguments);
};
