// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvreader.h"

#include <QIODevice>
#include <QStringDecoder>
#include <cstdlib>
#include <csv.h>

namespace interop {

namespace {

// Turns a CSV device into contacts without loading it whole. readBlock feeds libcsv, whose
// callbacks gather values in m_current and queue finished rows in m_rows; nextRow takes from that
// queue and reads another block only when it is empty. readHeader must succeed before next is
// called, because next maps rows through the m_columns it sets.
constexpr qint64 blockBytes = 64 * 1024;

// libcsv grows its field buffer through this: past the limit it fails instead.
void* boundedRealloc(void* block, size_t size) {
    return size > CsvReader::maxFieldBytes + blockBytes ? nullptr : std::realloc(block, size);
}

// Spaces around a value are part of it.
int noSpace(unsigned char) {
    return 0;
}

} // namespace

CsvReader::CsvReader(QIODevice& device) : m_device(device), m_parser(new csv_parser) {
    // The failure messages in readBlock rest on these flags: CSV_STRICT rejects misplaced quotes,
    // and CSV_STRICT_FINI makes csv_fini fail when a quoted value is still open.
    csv_init(m_parser.get(), CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    csv_set_realloc_func(m_parser.get(), boundedRealloc);
    csv_set_space_func(m_parser.get(), noSpace);
}

CsvReader::~CsvReader() {
    // Frees only the buffer inside the parser; the unique_ptr deletes the struct itself
    // afterwards.
    csv_free(m_parser.get());
}

// Called by libcsv with the reader that readBlock passed as self. One undecodable value marks its
// whole row, which next then reports as a problem.
void CsvReader::fieldDone(void* field, size_t length, void* self) {
    auto* reader = static_cast<CsvReader*>(self);
    const QByteArrayView bytes(static_cast<const char*>(field), qsizetype(length));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    reader->m_current.fields << decoder.decode(bytes);
    if (decoder.hasError())
        reader->m_current.validText = false;
}

void CsvReader::rowDone(int, void* self) {
    auto* reader = static_cast<CsvReader*>(self);
    // The exchange leaves an empty Row with validText true, so a bad value does not taint the
    // following row.
    reader->m_rows.push_back(std::exchange(reader->m_current, Row{}));
    ++reader->m_rowsParsed;
}

bool CsvReader::readBlock() {
    QByteArray block = m_device.read(blockBytes);
    if (m_firstBlock && block.startsWith("\xEF\xBB\xBF"))
        block.remove(0, 3);
    m_firstBlock = false;
    // At the end csv_fini delivers a last row that has no line ending, through the same callbacks.
    if (block.isEmpty()) {
        m_finished = true;
        if (csv_fini(m_parser.get(), fieldDone, rowDone, this) != 0) {
            m_failure = tr("The file ends inside a quoted value (a quote is missing after row "
                           "%1).")
                            .arg(m_rowsParsed);
            return false;
        }
        return true;
    }
    if (csv_parse(m_parser.get(), block.constData(), size_t(block.size()), fieldDone, rowDone,
                  this) != size_t(block.size())) {
        m_finished = true;
        // The row being parsed is not counted yet: with the header and four rows done,
        // m_rowsParsed is 5 and the error is in row 6.
        const int rowNumber = m_rowsParsed + 1;
        m_failure =
            csv_error(m_parser.get()) == CSV_EPARSE
                ? tr("Row %1 is not valid CSV: a quote stands where none may.").arg(rowNumber)
                : tr("Row %1 holds a value larger than %2 MB.")
                      .arg(rowNumber)
                      .arg(maxFieldBytes >> 20);
        return false;
    }
    return true;
}

// False means either the end or a failure; m_failure tells which.
bool CsvReader::nextRow(QStringList& fields, bool& validText) {
    while (m_rows.empty()) {
        if (m_finished || !readBlock())
            return false;
    }
    Row row = std::move(m_rows.front());
    m_rows.pop_front();
    fields = std::move(row.fields);
    validText = row.validText;
    return true;
}

bool CsvReader::readHeader(QString* problem) {
    QStringList header;
    bool validText = true;
    if (!nextRow(header, validText)) {
        *problem = m_failure.isEmpty() ? tr("The file is empty: it has no header row.") : m_failure;
        return false;
    }
    m_columns.emplace(header);
    if (!m_columns->knowsAny()) {
        *problem = tr("The header row names none of the columns that can be imported (such as "
                      "LastName and Telephone, or Last Name and Mobile Phone).");
        return false;
    }
    return true;
}

bool CsvReader::next(SourceItem& item) {
    QStringList fields;
    bool validText = true;
    while (nextRow(fields, validText)) {
        // Counted before the empty-line check, so skipped rows keep their number. The first row
        // after the header is 2.
        ++m_line;
        if (fields.size() == 1 && fields[0].isEmpty())
            continue; // an empty line
        item = SourceItem{m_line, std::nullopt, {}};
        if (validText)
            item.contact = m_columns->contactOf(fields);
        else
            item.problem = tr("its text is not UTF-8");
        return true;
    }
    return false;
}

} // namespace interop
