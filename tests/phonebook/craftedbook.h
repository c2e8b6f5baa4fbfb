// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A phone book made by the create step with three entries, then changed with SQL as another
// program would change it (the SQLite shell, say). Returns SQLite's complaint, or nothing.
QString makeCraftedBook(const QString& file, const QString& sql);
