// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "runner.h"

#include "arguments.h"
#include "thisprogram.h"

#include "engine/errors.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

// Turns the command line into benchmark runs: several sizes are handed one by one to new processes
// of this program, a single size is run here. Exceptions from the run become a printed line and
// exit code 1.
int runBenchmarks(const QStringList& arguments, const QList<int>& defaultSizes,
                  const std::function<void(const QString& directory, int entries)>& benchmark) {
    // Lives until the function returns, since its directory, which may hold the phone books, is
    // removed with it.
    QTemporaryDir scratch;
    const BenchArguments args = parseBenchArguments(arguments, scratch.path(), defaultSizes);
    try {
        if (args.sizes.size() > 1) {
            std::printf("phone books in %s\n", qPrintable(args.directory));
            int exitCode = 0;
            // A failing size does not stop the later ones; the highest exit code of all is
            // returned.
            for (int entries : args.sizes)
                exitCode = std::max(exitCode, runThisProgramShowing(QStringList(args.options)
                                                                    << args.directory
                                                                    << QString::number(entries)));
            return exitCode;
        }
        if (args.directory == scratch.path())
            std::printf("phone books in %s\n", qPrintable(args.directory));
        benchmark(args.directory, args.sizes.first());
    } catch (const engine::EngineError& e) {
        std::printf("engine error %d: %s\n", e.record().Number, qPrintable(e.record().Description));
        return 1;
    } catch (const std::exception& e) {
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
