// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "contact.h"
#include "csvdialect.h"
#include "interopformat.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

class QIODevice;

namespace interop {

// One card or row of a file being imported: its contact, or why it could not be read.
struct SourceItem {
    int number = 0; // the card's place in the file, or the row's line in a spreadsheet
    std::optional<Contact> contact;
    QString problem;
};

// Reads the contacts of a vCard or CSV file one at a time, so that a file of any size takes
// the same memory.
class ContactSource {
    Q_DECLARE_TR_FUNCTIONS(ContactSource)
public:
    virtual ~ContactSource() = default;

    // A reader for the file's format in `source`; what keeps the file from being read at all
    // (a CSV file whose header names no column we know, a vCard file without the vCard
    // library), or nothing.
    static std::optional<QString> open(QIODevice& device, InteropFormat format,
                                       const CsvDialect& csv,
                                       std::unique_ptr<ContactSource>& source);

    // False at the end of the file, or when the rest of it cannot be read (then `failure()`).
    virtual bool next(SourceItem& item) = 0;
    QString failure() const { return m_failure; }
    // "Card 3" or "Row 3"
    virtual QString itemTitle(int number) const = 0;
    // How the file was read where the reader had to guess it ("read as Windows-1253 ...").
    virtual std::optional<QString> howRead() const { return std::nullopt; }

protected:
    QString m_failure;
};

} // namespace interop
