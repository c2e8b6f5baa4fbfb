// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

// Runs `benchmark` for each size of the command line ([--options...] [directory]
// [entries...], see arguments.h) and reports a failure instead of letting it end the run
// silently. One size runs in this process; several run each in a process of its own (this
// program again, with the same options and directory and that one size), so that no size is
// timed after another has warmed the process up. Returns the process's exit code.
int runBenchmarks(const QStringList& arguments, const QList<int>& defaultSizes,
                  const std::function<void(const QString& directory, int entries)>& benchmark);
