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
    // The import of a file given already (one dropped on a window), its format told by its
    // extension, vCard where that tells none.
    static void importFile(QWidget* parent, const QString& file);
    static void exportEntries(QWidget* parent);
};
