#include "boundtextbox.h"

#include <QTextCursor>
#include <QTextDocument>
#include <utility>

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { markChanged(); });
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
    cursor.setPosition(insertedEnd - qMin(grown, length - m_maxLength));
    cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
