// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "spreadsheetcell.h"

#include <QRegularExpression>

namespace interop {

bool SpreadsheetCell::formulaAfterApostrophes(const QString& value) {
    // Leading apostrophes are passed over so that a stored "'=1" is guarded too: it is written as
    // "''=1" and reads back as "'=1".
    qsizetype start = 0;
    while (start < value.size() && value[start] == '\'')
        ++start;
    if (start == value.size() || !QStringLiteral("=+-@\t\r").contains(value[start]))
        return false;
    // "+30 210-5550" matches whole and stays bare; "-1+A1" has a letter and counts as a formula.
    static const QRegularExpression number(QStringLiteral("^[0-9 +\\-()./]+$"));
    return !number.match(QStringView(value).sliced(start)).hasMatch();
}

QString SpreadsheetCell::guarded(const QString& value) {
    return formulaAfterApostrophes(value) ? '\'' + value : value;
}

QString SpreadsheetCell::unguarded(const QString& value) {
    return value.startsWith('\'') && formulaAfterApostrophes(value) ? value.mid(1) : value;
}

} // namespace interop
