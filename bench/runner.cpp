// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "runner.h"

#include "arguments.h"
#include "errors.h"

#include <QTemporaryDir>
#include <cstdio>

// Runs the benchmark once for each requested size, in order and in one directory. The first
// exception from a benchmark is printed, skips the remaining sizes and gives exit code 1.
int runBenchmarks(const QStringList& arguments, const QList<int>& defaultSizes,
                  const std::function<void(const QString& directory, int entries)>& benchmark) {
    // Deletes its directory when it is destroyed, so it has to live until the last benchmark has
    // returned.
    QTemporaryDir scratch;
    const BenchArguments args = parseBenchArguments(arguments, scratch.path(), defaultSizes);
    std::printf("phone books in %s\n", qPrintable(args.directory));
    try {
        for (int entries : args.sizes)
            benchmark(args.directory, entries);
    } catch (const engine::EngineError& e) {
        std::printf("engine error %d: %s\n", e.record().Number, qPrintable(e.record().Description));
        return 1;
    } catch (const std::exception& e) {
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
