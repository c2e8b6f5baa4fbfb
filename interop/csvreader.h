// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "contactsource.h"
#include "csvcolumns.h"
#include "csvsniffer.h"
#include "textcodec.h"

#include <deque>
#include <memory>

class QIODevice;
struct csv_parser;

namespace interop {

// Reads an RFC 4180 file, a header row first, through libcsv a block at a time: in the
// character set and with the separator given, or those its start shows (CsvSniffer).
class CsvReader final : public ContactSource {
    Q_DECLARE_TR_FUNCTIONS(CsvReader)
public:
    CsvReader(QIODevice& device, const CsvDialect& given);
    ~CsvReader() override;

    // What keeps the file from being read at all, or nothing.
    std::optional<QString> readHeader();
    bool next(SourceItem& item) override;
    QString itemTitle(int number) const override { return tr("Row %1").arg(number); }
    std::optional<QString> howRead() const override;

    // A value this large is no contact's: the file is refused rather than read into memory.
    static constexpr size_t maxFieldBytes = 1 << 20;

private:
    static void fieldDone(void* field, size_t length, void* self);
    static void rowDone(int terminator, void* self);
    bool nextRow(QStringList& row, bool& validText);
    bool parse(const QByteArray& bytes, bool last);
    bool readBlock();
    QString dialectText() const;

    struct Row {
        QStringList fields;
        bool validText = true;
    };

    QIODevice& m_device;
    CsvDialect m_given;
    CsvGuess m_guess;
    std::unique_ptr<TextCodec> m_codec;
    std::unique_ptr<csv_parser> m_parser;
    std::deque<Row> m_rows;
    Row m_current;
    std::optional<CsvColumns> m_columns;
    int m_line = 1;       // of the row last read; the header is the spreadsheet's row 1
    int m_rowsParsed = 0; // by libcsv, some of them not read yet
    bool m_finished = false;
};

} // namespace interop
