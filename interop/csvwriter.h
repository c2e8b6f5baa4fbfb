// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

namespace interop {

// RFC 4180 lines through libcsv: every value quoted, lines ended by CR LF, UTF-8.
class CsvWriter {
public:
    // The byte-order mark that tells a spreadsheet the file is UTF-8 (Greek shows right).
    static QByteArray byteOrderMark() { return QByteArrayLiteral("\xEF\xBB\xBF"); }
    static QByteArray line(const QStringList& values);
};

} // namespace interop
