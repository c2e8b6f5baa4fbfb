// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QPlainTextEdit;

// What an import or export did, in a box the user can select and copy from.
class SummaryDialog : public QDialog {
    Q_OBJECT
public:
    SummaryDialog(const QString& summary, QWidget* parent);

    QString text() const;

private:
    QPlainTextEdit* m_text;
};
