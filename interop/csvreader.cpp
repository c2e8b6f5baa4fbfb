// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvreader.h"

#include "csvchoices.h"

#include <QIODevice>
#include <cstdlib>
#include <csv.h>

namespace interop {

namespace {

// Turns the bytes of a CSV device into contacts, one row at a time. readHeader comes first: it
// settles the dialect from a sample, builds the codec and the column map, and parses that same
// sample, so the device need not be rewound. After it, next takes rows from a queue through
// nextRow, which reads another block only when the queue is empty. The text of a block goes
// through the codec to libcsv, whose callbacks gather values in m_current and move finished rows
// to the queue.
constexpr qint64 blockBytes = 64 * 1024;

// libcsv grows its field buffer through this: past the limit it fails instead.
void* boundedRealloc(void* block, size_t size) {
    return size > CsvReader::maxFieldBytes + blockBytes ? nullptr : std::realloc(block, size);
}

// Spaces around a value are part of it.
int noSpace(unsigned char) {
    return 0;
}

// As much as asked for, from a pipe too, where one read may give less: only an empty read
// is the end.
QByteArray readUpTo(QIODevice& device, qint64 size) {
    QByteArray bytes;
    while (bytes.size() < size) {
        // Asks only for what is still missing: with 65536 bytes wanted and 4096 read, the next
        // call asks for 61440.
        const QByteArray more = device.read(size - bytes.size());
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return bytes;
}

} // namespace

CsvReader::CsvReader(QIODevice& device, const CsvDialect& given)
    : m_device(device), m_given(given), m_parser(new csv_parser) {
    // CSV_STRICT makes a misplaced quote an error, and CSV_STRICT_FINI makes csv_fini fail on a
    // quote left open; parse needs both to report them.
    csv_init(m_parser.get(), CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    csv_set_realloc_func(m_parser.get(), boundedRealloc);
    csv_set_space_func(m_parser.get(), noSpace);
}

CsvReader::~CsvReader() {
    // Frees libcsv's field buffer only; the parser struct belongs to the unique_ptr, which deletes
    // it after this body.
    csv_free(m_parser.get());
}

void CsvReader::fieldDone(void* field, size_t length, void* self) {
    auto* reader = static_cast<CsvReader*>(self);
    const QString value = QString::fromUtf8(static_cast<const char*>(field), qsizetype(length));
    if (value.contains(TextCodec::unreadable))
        reader->m_current.validText = false;
    reader->m_current.fields << value;
}

void CsvReader::rowDone(int, void* self) {
    auto* reader = static_cast<CsvReader*>(self);
    // The exchange leaves a fresh Row behind, so neither values nor a false validText carry over
    // into the next row.
    reader->m_rows.push_back(std::exchange(reader->m_current, Row{}));
    ++reader->m_rowsParsed;
}

bool CsvReader::parse(const QByteArray& bytes, bool last) {
    // libcsv reads bytes: the text goes to it as UTF-8, whatever the file's set.
    const QByteArray text = m_codec->decode(bytes, last).toUtf8();
    if (csv_parse(m_parser.get(), text.constData(), size_t(text.size()), fieldDone, rowDone,
                  this) != size_t(text.size())) {
        m_finished = true;
        // m_rowsParsed counts finished rows, the header included, so the failing row is the one
        // after: with 4 done it is row 5.
        const int rowNumber = m_rowsParsed + 1;
        m_failure =
            csv_error(m_parser.get()) == CSV_EPARSE
                ? tr("Row %1 is not valid CSV: a quote stands where none may.").arg(rowNumber)
                : tr("Row %1 holds a value larger than %2 MB.")
                      .arg(rowNumber)
                      .arg(maxFieldBytes >> 20);
        return false;
    }
    if (last) {
        m_finished = true;
        // csv_fini also hands over a last row that has no line end.
        if (csv_fini(m_parser.get(), fieldDone, rowDone, this) != 0) {
            m_failure = tr("The file ends inside a quoted value (a quote is missing after row "
                           "%1).")
                            .arg(m_rowsParsed);
            return false;
        }
    }
    return true;
}

bool CsvReader::readBlock() {
    const QByteArray block = readUpTo(m_device, blockBytes);
    // A short block is not the end, only an empty one is, so the last parse call carries no bytes
    // and just closes codec and parser.
    return parse(block, block.isEmpty());
}

bool CsvReader::nextRow(QStringList& fields, bool& validText) {
    // A block may finish no row, as when a long quoted value spans several, so reading goes on
    // until a row is queued or the input ends.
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

QString CsvReader::dialectText() const {
    return tr("%1, values separated by %2")
        .arg(CsvChoices::encodingLabel(m_guess.dialect.encoding),
             CsvChoices::separatorLabel(m_guess.dialect.separator));
}

std::optional<QString> CsvReader::howRead() const {
    if (!m_guess.sure())
        return tr("The file was read as %1, a guess: if its names read wrong, give its encoding "
                  "and separator (--encoding, --separator).")
            .arg(dialectText());
    if (m_given.encoding.isEmpty() || m_given.separator.isNull())
        return tr("The file was read as %1.").arg(dialectText());
    return std::nullopt;
}

std::optional<QString> CsvReader::readHeader() {
    const QByteArray sample = readUpTo(m_device, CsvSniffer::sampleBytes);
    if (!m_given.encoding.isEmpty() && !TextCodec::isKnown(m_given.encoding))
        return tr("Unknown encoding \"%1\".").arg(m_given.encoding);
    m_guess = CsvSniffer::guess(sample, m_given);
    m_codec = std::make_unique<TextCodec>(m_guess.dialect.encoding);
    csv_set_delim(m_parser.get(), char(m_guess.dialect.separator.toLatin1()));
    QStringList header;
    bool validText = true;
    // The sample may hold many rows: nextRow takes the header off the queue and the others wait
    // there for next.
    if (!parse(sample.mid(m_guess.byteOrderMarkBytes), sample.isEmpty()) ||
        !nextRow(header, validText))
        return m_failure.isEmpty() ? tr("The file is empty: it has no header row.") : m_failure;
    m_columns.emplace(header);
    if (m_columns->knownCount() == 0)
        return tr("The header row names none of the columns that can be imported (such as "
                  "LastName and Telephone, or Last Name and Mobile Phone), read as %1. If the "
                  "file was saved otherwise, choose its encoding and separator "
                  "(--encoding, --separator).")
            .arg(dialectText());
    return std::nullopt;
}

bool CsvReader::next(SourceItem& item) {
    QStringList fields;
    bool validText = true;
    while (nextRow(fields, validText)) {
        // Counted before the skip below, so a row of one empty value still uses up a number; the
        // first row after the header is 2.
        ++m_line;
        if (fields.size() == 1 && fields[0].isEmpty())
            continue; // an empty line
        item = SourceItem{m_line, std::nullopt, {}};
        if (validText)
            item.contact = m_columns->contactOf(fields);
        else
            item.problem = tr("its text has bytes that %1 has no character for (if the file is "
                              "in another encoding, choose it: --encoding)")
                               .arg(CsvChoices::encodingLabel(m_guess.dialect.encoding));
        return true;
    }
    return false;
}

} // namespace interop
