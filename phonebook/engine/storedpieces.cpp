// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "storedpieces.h"

#include "catalog.h"
#include "connection.h"

namespace engine {

namespace {

// Splits a long value over rows of zd_properties and hands it back piece by piece. A writer calls
// storePieces and storeHeading within one write transaction; a reader goes from headingInStep to
// piecesCanHold to readPieces and gives up at the first that fails. The pieces share the heading's
// name as a prefix, so one range of names reaches them all without the heading itself.
QString pieceName(const QString& heading, qint64 piece) {
    return heading + QStringLiteral(" %1").arg(piece);
}

// The names of the pieces sort between the heading and this, and only they.
QString pastPieces(const QString& heading) {
    // '!' is the character right after the space, so in a binary comparison "X 0" and "X 12" both
    // lie between "X" and "X!".
    return heading + '!';
}

} // namespace

std::optional<PiecesHeading> headingInStep(Connection& connection, const QString& heading,
                                           const QString& layout) {
    if (connection.inWriteAheadMode())
        return std::nullopt;
    const std::optional<QString> text = property(connection, heading);
    if (!text)
        return std::nullopt;
    const QStringList lines = text->split('\n');
    // Layout, counter and rows are required; whatever follows is the caller's own and is returned
    // unchecked in `lines`.
    if (lines.size() < 3 || lines[0] != layout)
        return std::nullopt;
    bool counterRead = false;
    bool rowsRead = false;
    PiecesHeading read{lines[1].toLongLong(&counterRead), lines[2].toLongLong(&rowsRead),
                       lines.mid(3)};
    if (!counterRead || !rowsRead || read.rows < 0 || read.counter < 0 ||
        read.counter != connection.fileChangeCounter())
        return std::nullopt;
    return read;
}

// With the counter at 41 inside the transaction the heading says 42: it matches from the commit
// on, not before, and stops matching when a later commit makes it 43.
void storeHeading(Connection& connection, const QString& heading, const QString& layout,
                  qint64 rows, const QStringList& lines) {
    // The commit that ends this transaction raises the counter by one.
    setProperty(connection, heading,
                (QStringList{layout, QString::number(connection.fileChangeCounter() + 1),
                             QString::number(rows)} +
                 lines)
                    .join('\n'));
}

// The old pieces go first: a shorter value would otherwise leave the last pieces of a longer one
// behind, and piecesCanHold would count their bytes. With no rows, the clearing is all that
// happens.
void storePieces(Connection& connection, const QString& heading, qint64 rows,
                 const std::function<QByteArray(qint64 first, qint64 count)>& piece) {
    Statement clear = connection.prepare(
        QStringLiteral("DELETE FROM zd_properties WHERE Name > ?1 AND Name < ?2"));
    clear.bind(1, heading);
    clear.bind(2, pastPieces(heading));
    clear.run();
    Statement insert = connection.prepare(
        QStringLiteral("INSERT OR REPLACE INTO zd_properties (Name, Value) VALUES (?1, ?2)"));
    // 150000 rows make pieces 0 and 1 of 65536 rows each and piece 2 of the remaining 18928.
    for (qint64 first = 0; first < rows; first += storedPieceRows) {
        insert.bind(1, pieceName(heading, first / storedPieceRows));
        insert.bindBlob(2, piece(first, std::min(storedPieceRows, rows - first)));
        insert.run();
        // SQLite takes new values for a statement only after a reset.
        insert.reset();
    }
}

bool piecesCanHold(Connection& connection, const QString& heading, qint64 rows,
                   qint64 bytesPerRow) {
    // SQLite tells a value's length without reading it.
    Statement pieces = connection.prepare(QStringLiteral(
        "SELECT total(length(Value)) FROM zd_properties WHERE Name > ?1 AND Name < ?2"));
    pieces.bind(1, heading);
    pieces.bind(2, pastPieces(heading));
    // total() gives 0.0, not Null, when there are no pieces, so only a claim of no rows passes
    // then. The product is taken in doubles because a huge row count from the file could overflow
    // qint64. This bounds the sum only; readPieces checks each piece's size.
    return pieces.next() && double(rows) * double(bytesPerRow) <= pieces.value(0).toDouble();
}

bool readPieces(Connection& connection, const QString& heading, qint64 rows, qint64 bytesPerRow,
                const std::function<void(qint64 first, qint64 count, const uchar* bytes)>& take,
                const std::atomic<bool>* stop) {
    Statement piece =
        connection.prepare(QStringLiteral("SELECT Value FROM zd_properties WHERE Name = ?1"));
    for (qint64 first = 0; first < rows; first += storedPieceRows) {
        // Looked at once per piece, so a stop waits for at most the piece in hand.
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        piece.bind(1, pieceName(heading, first / storedPieceRows));
        if (!piece.next())
            return false;
        const std::string_view bytes = piece.bytes(0);
        const qint64 count = std::min(storedPieceRows, rows - first);
        if (qint64(bytes.size()) != count * bytesPerRow)
            return false;
        // `bytes` points into the statement's current row, so `take` must copy what it needs
        // before the reset below.
        take(first, count, reinterpret_cast<const uchar*>(bytes.data()));
        piece.reset();
    }
    return true;
}

} // namespace engine
