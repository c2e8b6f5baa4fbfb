// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "workprogress.h"

#include "state/appstate.h"

#include <QLabel>

namespace {

// Totals may pass what the dialog's int range holds (bytes of a large file): the bar counts
// in thousandths.
constexpr int steps = 1000;

} // namespace

WorkProgress::WorkProgress(QWidget* parent, const QString& label, const QString& cancelText)
    : m_dialog(parent) {
    // The label names the file worked on: plain text, whatever the name holds.
    auto* plainLabel = new QLabel(label, &m_dialog);
    plainLabel->setTextFormat(Qt::PlainText);
    plainLabel->setAlignment(Qt::AlignCenter); // as the dialog's own
    m_dialog.setLabel(plainLabel);
    m_dialog.setCancelButtonText(cancelText);
    m_dialog.setRange(0, 0);
    m_dialog.setWindowTitle(shownApplicationTitle());
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(500);
    m_dialog.setAutoReset(false);
}

bool WorkProgress::report(qint64 done, qint64 total) {
    if (total > 0) {
        m_dialog.setMaximum(steps);
        m_dialog.setValue(int(done * steps / total));
    } else {
        m_dialog.setMaximum(0);
        m_dialog.setValue(0);
    }
    return !m_dialog.wasCanceled();
}
