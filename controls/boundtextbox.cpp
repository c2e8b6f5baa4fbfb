// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "boundtextbox.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <utility>

namespace {

// What a one-line box holds is what it shows. The line edit cuts a paste at maxLength in
// UTF-16 units, which can split a character outside the Basic Multilingual Plane; the half
// left over would be stored as a broken character, so it goes too. A pasted line break shows
// as a space, so it becomes one.
class StorableLine : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        for (QChar& c : input)
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                c = QLatin1Char(' ');
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            const bool paired =
                input[i].isHighSurrogate()
                    ? i + 1 < input.size() && input[i + 1].isLowSurrogate()
                    : !input[i].isLowSurrogate() || (i > 0 && input[i - 1].isHighSurrogate());
            if (paired)
                continue;
            input.remove(i, 1);
            if (position > i)
                --position;
        }
        return Acceptable;
    }
};

// A locked box takes the window's background and text colours, the pair the window shows
// its own texts in, so that it reads as part of the window and never as a place to type.
void showLocked(QWidget* box, bool locked) {
    if (!locked || !box->parentWidget()) {
        box->setPalette(QPalette());
        return;
    }
    QPalette colours = box->parentWidget()->palette();
    colours.setBrush(QPalette::Base, colours.brush(QPalette::Window));
    colours.setBrush(QPalette::Text, colours.brush(QPalette::WindowText));
    box->setPalette(colours);
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new StorableLine(this));
    connect(this, &QLineEdit::textChanged, this, [this] { markChanged(); });
}

void TextBox::setBoxText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void TextBox::setLocked(bool locked) {
    setReadOnly(locked);
    showLocked(this, locked);
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::onTextChanged);
}

void MultiLineTextBox::setBoxText(const QString& text) {
    m_assigning = true;
    setPlainText(text);
    m_assigning = false;
}

void MultiLineTextBox::setLocked(bool locked) {
    setReadOnly(locked);
    showLocked(this, locked);
}

// Takes back the end of what was just typed or pasted where it goes beyond the limit, as a
// single-line box does; an insertion ends at the cursor. The document is changed only here,
// once its own change has finished.
void MultiLineTextBox::onTextChanged() {
    markChanged();
    const int length = document()->characterCount() - 1; // without the closing paragraph mark
    const int grown = length - std::exchange(m_length, length);
    if (m_assigning || grown <= 0 || length <= m_maxLength)
        return;
    QTextCursor cursor = textCursor();
    const int insertedEnd = cursor.position();
    int keptEnd = insertedEnd - qMin(grown, length - m_maxLength);
    if (document()->characterAt(keptEnd - 1).isHighSurrogate())
        --keptEnd; // a character is cut whole, never split between its two UTF-16 units
    cursor.setPosition(keptEnd);
    cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
