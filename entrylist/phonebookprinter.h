// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebook/entrypages.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// Prints entries as a phone book looks on paper: in the list's order, a heading for each
// initial letter, last name, first name, telephone, other numbers and e-mail in columns, every
// value whole (a long one goes on over further lines), and the book's name and the page number
// at the foot of every page, all within the device's margins.
class PhoneBookPrinter {
    Q_DECLARE_TR_FUNCTIONS(PhoneBookPrinter)
public:
    // Told how many entries are done of how many; false cancels the printing.
    using Progress = std::function<bool(int done, int total)>;

    PhoneBookPrinter(EntryPages& entries, QString bookName);

    enum class Outcome { Printed, Cancelled, CannotPaint };
    // A cancelled print keeps the pages painted so far.
    Outcome print(QPagedPaintDevice& device, const Progress& progress = {}) const;

    // The margins of a printed book, in millimetres, where a printer or PDF writer starts
    // with them: inside what most printers can print.
    static QMarginsF pageMargins() { return {15, 15, 15, 15}; }

    // The letter an entry is filed under: the first letter of the last name in capitals,
    // without its accent; "#" for a name that starts with no letter.
    static QString initialOf(const QString& lastName);

private:
    class Page;

    EntryPages& m_entries;
    QString m_bookName;
};
