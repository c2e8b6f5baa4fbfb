// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

// A field of a table definition, or (type 0, size 0) a field object that only names a
// column for an index.
struct Field {
    QString Name;
    int Type = 0;
    int Size = 0;
    int Attributes = 0;
    bool Required = false;
    bool AllowZeroLength = false;
};

} // namespace engine
