// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plaintext.h"

QString plainToolTip(const QString& text) {
    // A tooltip has no plain format of its own: rich text that holds only the text, escaped,
    // with its lines and spaces kept and not wrapped, as a plain tooltip shows them.
    return text.isEmpty()
               ? QString()
               : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

QString plainWindowTitle(const QString& text) {
    // Qt shows a doubled placeholder as one.
    return QString(text).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}
