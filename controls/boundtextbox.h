// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

// What a data control needs of a text box: the field it shows, its text, and the changed
// flag, which every change of the text sets (typed or assigned in code) until it is cleared.
class BoundTextBox {
public:
    virtual ~BoundTextBox() = default;

    // The data control that fills the box (its object name) and the field the box shows.
    const QString& dataSource() const { return m_dataSource; }
    void setDataSource(const QString& name) { m_dataSource = name; }
    const QString& dataField() const { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }

    bool dataChanged() const { return m_changed; }
    void setDataChanged(bool changed) { m_changed = changed; }

    virtual QString boxText() const = 0;
    virtual void setBoxText(const QString& text) = 0;
    // A box with no entry behind it, or over a phone book that cannot be changed, takes no
    // typing, and looks so: the window's colours instead of a writing surface.
    virtual void setLocked(bool locked) = 0;

protected:
    void markChanged() { m_changed = true; }

private:
    QString m_dataSource;
    QString m_dataField;
    bool m_changed = false;
};

// A single-line text box; its maxLength limits typing and pasting alike.
class TextBox : public QLineEdit, public BoundTextBox {
    Q_OBJECT
    Q_PROPERTY(QString dataSource READ dataSource WRITE setDataSource)
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)

public:
    explicit TextBox(QWidget* parent = nullptr);

    QString boxText() const override { return text(); }
    // Shown from its start: a long value is known by its beginning, not its end.
    void setBoxText(const QString& text) override;
    void setLocked(bool locked) override;
};

// A text box of several lines with a vertical scroll bar. maxLength limits what the user
// types or pastes; a longer text put in by code is shown whole, so that nothing stored is cut.
class MultiLineTextBox : public QPlainTextEdit, public BoundTextBox {
    Q_OBJECT
    Q_PROPERTY(QString dataSource READ dataSource WRITE setDataSource)
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

    QString boxText() const override { return toPlainText(); }
    void setBoxText(const QString& text) override;
    void setLocked(bool locked) override;

private:
    void onTextChanged();

    int m_maxLength = 32767;
    bool m_assigning = false;
    int m_length = 0; // of the text after its latest change
};
