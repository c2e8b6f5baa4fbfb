// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QProgressDialog>

// The progress of long work (an import, a printout, building the search index): a window-modal
// dialog with the program's title that shows itself only when the work takes a while.
class WorkProgress {
public:
    // Without a cancel text the work cannot be cancelled.
    WorkProgress(QWidget* parent, const QString& label, const QString& cancelText = QString());

    // Shows `done` of `total` (an unknown total shows a busy bar) and runs the events, so that
    // Cancel is seen. False once the user has cancelled.
    bool report(qint64 done, qint64 total);

private:
    QProgressDialog m_dialog;
};
