// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "interop/csvsniffer.h"

#include <QDialog>

class QComboBox;
class QTableWidget;

// Opening a CSV file whose encoding or separator the import could not tell for sure: the
// first rows as they read with the encoding and separator chosen, for the user to set both
// so that the names read right.
class CsvPreviewDialog : public QDialog {
    Q_OBJECT
public:
    CsvPreviewDialog(const QByteArray& sample, const interop::CsvGuess& guess, QWidget* parent);

    interop::CsvDialect dialect() const;

    static constexpr int previewRows = 8;

private:
    void showRows();

    QByteArray m_sample;
    interop::CsvGuess m_guess;
    QComboBox* m_encoding;
    QComboBox* m_separator;
    QTableWidget* m_rows;
};
