// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "summarydialog.h"

#include "controls/windowsetup.h"
#include "state/appstate.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shows a summary in a read-only text box, with one button to close the dialog and one to copy the
// whole text. The text box is the only place the summary is kept: copying and text() both read it
// back from there.
SummaryDialog::SummaryDialog(const QString& summary, QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(summary, this)) {
    setObjectName(QStringLiteral("SummaryDialog"));
    setWindowTitle(shownApplicationTitle());
    m_text->setReadOnly(true);
    m_text->setAccessibleName(tr("Summary"));
    m_text->setMinimumSize(520, 260);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // A button with ActionRole makes the button box emit neither accepted nor rejected, so copying
    // leaves the dialog open.
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_text->toPlainText()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // Over the window it reports to, as the browser's dialogs stand over the browser.
    setUpWindow(this, {.topLeftTwips = {1000, 1000}, .relativeTo = parent});
}

QString SummaryDialog::text() const {
    return m_text->toPlainText();
}
