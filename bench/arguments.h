// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>

// A benchmark's command line: [--options...] [directory] [entries...]. The directory is where
// the phone books are made (one that exists); without one the fallback serves, without sizes
// the defaults.
struct BenchArguments {
    QStringList options;
    QString directory;
    QList<int> sizes;
};

BenchArguments parseBenchArguments(QStringList args, const QString& fallbackDirectory,
                                   const QList<int>& defaultSizes);
