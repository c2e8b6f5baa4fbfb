// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

class EntryPages;
class QWidget;

// The list's Print and Export as PDF: the entries shown, printed as a phone book with a
// progress dialog that can be cancelled. Engine failures while reading are thrown.
class ListPrinting {
    Q_DECLARE_TR_FUNCTIONS(ListPrinting)
public:
    ListPrinting(QWidget* parent, EntryPages& entries, QString bookName);

    // The print preview, from which the user prints.
    void preview();
    // Writes the PDF; the user is told when it cannot be written, and a cancelled export
    // leaves no file. True when the file is complete.
    bool exportPdf(const QString& fileName);

private:
    QWidget* m_parent;
    EntryPages& m_entries;
    QString m_bookName;
};
