// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

// Runs `benchmark` for each size of the command line ([directory] [entries...], see
// arguments.h) and reports a failure instead of letting it end the run silently. Returns the
// process's exit code.
int runBenchmarks(const QStringList& arguments, const QList<int>& defaultSizes,
                  const std::function<void(const QString& directory, int entries)>& benchmark);
