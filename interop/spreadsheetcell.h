// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace interop {

// A CSV value as a spreadsheet would take it. A value that begins like a formula ("=", "+",
// "-", "@", a tab or a carriage return) is written with an apostrophe before it, which a
// spreadsheet shows as text; a telephone number (digits, spaces and "+-()./") is no formula.
// Reading takes one apostrophe off such a value again, so that what was written reads back
// as it was.
class SpreadsheetCell {
public:
    static QString guarded(const QString& value);
    static QString unguarded(const QString& value);

private:
    // Whether `value`, past any apostrophes it begins with, would be taken as a formula.
    static bool formulaAfterApostrophes(const QString& value);
};

} // namespace interop
