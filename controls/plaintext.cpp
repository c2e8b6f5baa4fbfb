// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "plaintext.h"

#include <QTextDocument>

QString plainToolTip(const QString& text) {
    // Rich text whose only content is the text, escaped: a tooltip has no plain format of its own.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString plainWindowTitle(const QString& text) {
    // Qt shows a doubled placeholder as one.
    return QString(text).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}
