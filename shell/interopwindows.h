// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

class QWidget;

// File › Import... and Export... on the current phone book: a standard file dialog for the
// vCard or CSV file, a progress dialog that can cancel long work, and the summary at the end.
class InteropWindows {
    Q_DECLARE_TR_FUNCTIONS(InteropWindows)
public:
    static void importEntries(QWidget* parent);
    static void exportEntries(QWidget* parent);
};
