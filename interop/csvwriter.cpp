// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvwriter.h"

#include "spreadsheetcell.h"

#include <csv.h>

namespace interop {

// Writes rows of values as CSV bytes in a chosen encoding and separator, with UTF-8 and a comma
// where the dialect leaves them open. start gives the byte-order mark that goes ahead of the first
// row, and line then turns one row at a time into quoted, separated and encoded bytes.
CsvDialect CsvWriter::withDefaults(const CsvDialect& dialect) {
    return {dialect.encoding.isEmpty() ? QStringLiteral("UTF-8") : dialect.encoding,
            dialect.separator.isNull() ? QChar(',') : dialect.separator};
}

CsvWriter::CsvWriter(const CsvDialect& dialect)
    : m_dialect(withDefaults(dialect)), m_codec(m_dialect.encoding) {}

QByteArray CsvWriter::start() const {
    // Case and hyphens do not count, so "utf-8" and "UTF8" name the same mark.
    const auto bare = [](const QString& name) { return name.toUpper().remove('-'); };
    for (const TextCodec::ByteOrderMark& mark : TextCodec::byteOrderMarks)
        if (bare(QString::fromLatin1(mark.encoding)) == bare(m_dialect.encoding))
            return mark.bytes.toByteArray();
    return {};
}

QByteArray CsvWriter::line(const QStringList& values, bool& lossy) {
    QByteArray out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QByteArray utf8 = SpreadsheetCell::guarded(values[i]).toUtf8();
        // Quoting at most doubles the value and adds two quotes.
        QByteArray quoted(utf8.size() * 2 + 2, Qt::Uninitialized);
        // csv_write returns the length it needed: a"b is 3 bytes, gets room for 8 and fills 6.
        quoted.truncate(qsizetype(csv_write(quoted.data(), size_t(quoted.size()), utf8.constData(),
                                            size_t(utf8.size()))));
        if (i > 0)
            out += char(m_dialect.separator.toLatin1());
        out += quoted;
    }
    out += "\r\n";
    // This path leaves lossy untouched, so the caller must set it beforehand.
    if (m_dialect.encoding == QLatin1String("UTF-8"))
        return out;
    return m_codec.encode(QString::fromUtf8(out), lossy);
}

QByteArray CsvWriter::line(const QStringList& values) {
    bool lossy = false;
    return line(values, lossy);
}

} // namespace interop
