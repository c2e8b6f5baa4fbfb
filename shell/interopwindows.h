// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

class QWidget;

// File › Import... and Export... on the current phone book: a standard file dialog for the
// vCard or CSV file, opened in the book's folder, a progress dialog that can cancel long work,
// and at the end the import's summary window or a message naming the file exported. File ›
// Copy Phone Book... names the new book in the create chooser (a file, or a server's name typed
// in its name box) and copies the current one into it under the same progress dialog.
class InteropWindows {
    Q_DECLARE_TR_FUNCTIONS(InteropWindows)
public:
    static void importEntries(QWidget* parent);
    // The import of a file given already (one dropped on a window), its format told by its
    // extension, vCard where that tells none.
    static void importFile(QWidget* parent, const QString& file);
    static void exportEntries(QWidget* parent);
    static void copyBook(QWidget* parent);
};
