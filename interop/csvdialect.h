// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace interop {

// How a CSV file is written: its character set and the character between its values. Either
// may be left open on import, to be found from the file.
struct CsvDialect {
    QString encoding; // a name ICU knows ("UTF-8", "windows-1253"); empty: not given
    QChar separator;  // ',', ';' or '\t'; null: not given

    friend bool operator==(const CsvDialect&, const CsvDialect&) = default;
};

} // namespace interop
