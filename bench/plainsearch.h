// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct PlainSearch {
    int found = 0;
    double ms = 0;
};

// The stored query's search done by plain SQLite on the same file, with its built-in LIKE
// (which folds ASCII letters only), walking every row of the result as our set does.
PlainSearch plainSearch(const QString& file, const QString& last, const QString& first,
                        const QString& tele);
