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
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::noteInsertion);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::onTextChanged);
}

void MultiLineTextBox::setBoxText(const QString& text) {
    m_assigning = true;
    setPlainText(text);
    m_assigning = false;
}

void MultiLineTextBox::noteInsertion(int position, int /*charsRemoved*/, int charsAdded) {
    m_insertedEnd = position + charsAdded;
    m_insertedLength = charsAdded;
}

// Takes back the end of an insertion that goes beyond the limit, as a single-line box does.
// The document is changed only here, once its own change has finished.
void MultiLineTextBox::onTextChanged() {
    markChanged();
    const int length = document()->characterCount() - 1; // without the closing paragraph mark
    const int inserted = std::exchange(m_insertedLength, 0);
    if (m_assigning || inserted <= 0 || length <= m_maxLength)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(m_insertedEnd - qMin(inserted, length - m_maxLength));
    cursor.setPosition(m_insertedEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
