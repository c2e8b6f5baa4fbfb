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

// Saves the letters of a table's rows as pieces under one heading and reads them back into a
// vector indexed by rowid. storeLetters writes the pieces first, because the heading carries the
// seal they yield. readStoredLetters goes the other way: it tests the heading, the stored size and
// the largest rowid before it allocates anything, and then fills the vector piece by piece.
const QString headingKey = QStringLiteral("StoredLetters");
const QString layout = QStringLiteral("2");
// Reading and writing both convert each entry as a quint64, so Letters has to stay eight bytes
// wide or the entries would overlap.
constexpr qint64 bytesPerRow = sizeof(Letters);

// The heading (its lines: the table, then the letter fields), when it is in step with the file
// and of these letters.
std::optional<PiecesHeading> currentHeading(Connection& connection, const QString& table,
                                            const QStringList& fields) {
    std::optional<PiecesHeading> heading = headingInStep(connection, headingKey, layout);
    // The lists are compared in order, so the same letter fields in another order count as
    // different letters.
    if (heading && heading->lines != QStringList{table} + fields)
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
    const std::optional<PiecesHeading> heading = currentHeading(connection, table, fields);
    if (!heading || !piecesCanHold(connection, headingKey, heading->rows, bytesPerRow))
        return std::nullopt;
    // Index 0 takes up an entry too: with a largest rowid of 10, the heading must state at least
    // 11 rows.
    if (const std::optional<qint64> last = largestRowid(connection, table);
        last && *last >= heading->rows)
        return std::nullopt; // a row they say nothing of
    std::vector<Letters> byRowid;
    // Room is reserved before the size is set, so that the resize need not allocate a second time.
    byRowid.reserve(OrderMap::withRoom(size_t(heading->rows)));
    byRowid.resize(size_t(heading->rows));
    const auto take = [&](qint64 first, qint64 count, const uchar* in) {
        for (qint64 i = 0; i < count; ++i)
            byRowid[size_t(first + i)] = qFromLittleEndian<quint64>(in + bytesPerRow * i);
    };
    // The seal is compared only after the last piece, so the vector may hold unconfirmed letters
    // until this returns true; on false it is dropped whole.
    if (!readPieces(connection, headingKey, *heading, bytesPerRow, take, stop))
        return std::nullopt;
    return byRowid;
}

void storeLetters(Connection& connection, const OrderMap& map) {
    const std::vector<Letters>& letters = map.letters();
    const qint64 rows = qint64(letters.size());
    const QByteArray seal =
        storePieces(connection, headingKey, rows, [&](qint64 first, qint64 count) {
            // The bytes can start uninitialized because the loop below writes all eight of every
            // row.
            QByteArray bytes(qsizetype(count * bytesPerRow), Qt::Uninitialized);
            auto* out = reinterpret_cast<uchar*>(bytes.data());
            for (qint64 i = 0; i < count; ++i)
                qToLittleEndian(quint64(letters[size_t(first + i)]), out + bytesPerRow * i);
            return bytes;
        });
    storeHeading(connection, headingKey, layout, rows,
                 QStringList{map.table()} + map.letterFields(), seal);
}

} // namespace engine
