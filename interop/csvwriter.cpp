// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvwriter.h"

#include <csv.h>

namespace interop {

QByteArray CsvWriter::line(const QStringList& values) {
    QByteArray out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QByteArray utf8 = values[i].toUtf8();
        // Quoting at most doubles the value and adds two quotes.
        QByteArray quoted(utf8.size() * 2 + 2, Qt::Uninitialized);
        quoted.truncate(qsizetype(csv_write(quoted.data(), size_t(quoted.size()), utf8.constData(),
                                            size_t(utf8.size()))));
        if (i > 0)
            out += ',';
        out += quoted;
    }
    return out + "\r\n";
}

} // namespace interop
