// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "storedletters.h"

#include "catalog.h"
#include "connection.h"
#include "dialect.h"
#include "ordermap.h"
#include "storedpieces.h"

#include <QtEndian>

namespace engine {

namespace {

// Keeps one 64-bit value of letters per rowid in the file, so that they can be read back instead
// of being made again. storeLetters writes the pieces and then a heading with the layout, change
// counter, row count, table and fields. readStoredLetters returns them only while that heading
// matches the file and the request, and nothing otherwise; storedLettersInStep makes the heading's
// check alone, without a look at the pieces.
const QString headingKey = QStringLiteral("StoredLetters");
const QString layout = QStringLiteral("1");
constexpr qint64 bytesPerRow = sizeof(Letters);

struct Heading {
    qint64 counter = -1;
    qint64 rows = 0; // rowids, from 0 on
    QString table;
    QStringList fields;
};

// The heading, when it is in step with the file and of these letters.
std::optional<Heading> currentHeading(Connection& connection, const QString& table,
                                      const QStringList& fields) {
    if (connection.inWriteAheadMode()) // whose commits leave the counter as it was
        return std::nullopt;
    const std::optional<QString> text = property(connection, headingKey);
    if (!text)
        return std::nullopt;
    const QStringList lines = text->split('\n');
    if (lines.size() < 4 || lines[0] != layout)
        return std::nullopt;
    bool counterRead = false;
    bool rowsRead = false;
    const Heading heading{lines[1].toLongLong(&counterRead), lines[2].toLongLong(&rowsRead),
                          lines[3], lines.mid(4)};
    // toLongLong gives 0 for a text that is no number, so the flags tell a bad line from a real 0.
    // The lists compare in order: the same fields in another order do not match.
    if (!counterRead || !rowsRead || heading.rows < 0 || heading.counter < 0 ||
        heading.counter != connection.fileChangeCounter() || heading.table != table ||
        heading.fields != fields)
        return std::nullopt;
    return heading;
}

} // namespace

bool storedLettersInStep(Connection& connection, const QString& table, const QStringList& fields) {
    return currentHeading(connection, table, fields).has_value();
}

std::optional<std::vector<Letters>> readStoredLetters(Connection& connection, const QString& table,
                                                      const QStringList& fields,
                                                      const std::atomic<bool>* stop) {
    const std::optional<Heading> heading = currentHeading(connection, table, fields);
    if (!heading || !piecesCanHold(connection, headingKey, heading->rows, bytesPerRow))
        return std::nullopt;
    Statement last =
        connection.prepare(QStringLiteral("SELECT max(rowid) FROM %1").arg(quoteIdentifier(table)));
    // The letters cover rowids 0 to rows - 1: with 1000 rows a highest rowid of 999 is covered,
    // 1000 is not. An empty table has a Null maximum and passes.
    if (!last.next() || (!last.isNull(0) && last.integer(0) >= heading->rows))
        return std::nullopt; // a row they say nothing of
    last.reset();
    std::vector<Letters> byRowid(size_t(heading->rows));
    // Each piece fills its own stretch: the second starts at first = 65536, so its row 3 goes to
    // byRowid[65539].
    const auto take = [&](qint64 first, qint64 count, const uchar* in) {
        for (qint64 i = 0; i < count; ++i)
            byRowid[size_t(first + i)] = qFromLittleEndian<quint64>(in + bytesPerRow * i);
    };
    // A failure partway leaves the vector half filled, so all of it is dropped.
    if (!readPieces(connection, headingKey, heading->rows, bytesPerRow, take, stop))
        return std::nullopt;
    return byRowid;
}

// Needs the caller's write transaction: pieces and heading must reach the file in one commit, or
// the heading could vouch for pieces of another state.
void storeLetters(Connection& connection, const OrderMap& map) {
    const qint64 rows = qint64(map.letterRows());
    storePieces(connection, headingKey, rows, [&](qint64 first, qint64 count) {
        QByteArray bytes(qsizetype(count * bytesPerRow), Qt::Uninitialized);
        auto* out = reinterpret_cast<uchar*>(bytes.data());
        // The loop writes all count * bytesPerRow bytes, which is why the array may start
        // uninitialized. The byte order is fixed, so the file reads the same on any machine.
        for (qint64 i = 0; i < count; ++i)
            qToLittleEndian(quint64(map.lettersAt(first + i)), out + bytesPerRow * i);
        return bytes;
    });
    // The commit that ends this transaction raises the counter by one.
    setProperty(connection, headingKey,
                (QStringList{layout, QString::number(connection.fileChangeCounter() + 1),
                             QString::number(rows), map.table()} +
                 map.letterFields())
                    .join('\n'));
}

} // namespace engine
