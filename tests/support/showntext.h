// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QTextDocumentFragment>

// The text a user reads where Qt shows `text` in `format`: markup is read as Qt would read it,
// so that a tag taken for rich text is missing from what is returned.
inline QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText) {
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline QString shownText(const QLabel* label) {
    return shownText(label->text(), label->textFormat());
}
