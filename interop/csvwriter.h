// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "csvdialect.h"
#include "textcodec.h"

#include <QByteArray>
#include <QStringList>

namespace interop {

// RFC 4180 lines through libcsv: every value quoted, lines ended by CR LF, in the dialect's
// character set (UTF-8 with a byte-order mark, commas, by default) and with values that a
// spreadsheet would run as formulas made plain text (SpreadsheetCell).
class CsvWriter {
public:
    explicit CsvWriter(const CsvDialect& dialect = {});

    // What the file starts with: the byte-order mark of a Unicode set, which tells a
    // spreadsheet how to read it (Greek shows right).
    QByteArray start() const;
    // `lossy` is set when the set has no character for some of the text ("?" stands there).
    QByteArray line(const QStringList& values, bool& lossy);
    QByteArray line(const QStringList& values);

    static CsvDialect withDefaults(const CsvDialect& dialect);

private:
    CsvDialect m_dialect;
    TextCodec m_codec;
};

} // namespace interop
