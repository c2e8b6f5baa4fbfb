// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "arguments.h"

#include <QFileInfo>

// Takes words off the front in order: those starting with "--" are options, the next is the
// directory if one exists by that name, the rest are entry counts.
BenchArguments parseBenchArguments(QStringList args, const QString& fallbackDirectory,
                                   const QList<int>& defaultSizes) {
    BenchArguments parsed;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--")))
        parsed.options << args.takeFirst();
    // isEmpty is tested first because first() needs a non-empty list.
    parsed.directory =
        !args.isEmpty() && QFileInfo(args.first()).isDir() ? args.takeFirst() : fallbackDirectory;
    for (const QString& arg : args)
        parsed.sizes << arg.toInt();
    if (parsed.sizes.isEmpty())
        parsed.sizes = defaultSizes;
    return parsed;
}
