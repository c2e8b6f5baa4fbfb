// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "storedpieces.h"

#include "catalog.h"
#include "connection.h"
#include "originseal.h"

#include <QCryptographicHash>
#include <future>
#include <vector>

namespace engine {

namespace {

// Keeps a long run of fixed-width rows in zd_properties, cut into numbered pieces beside a heading
// that describes them. A writer calls storePieces and passes the seal it returns to storeHeading,
// in the same transaction. A reader calls headingInStep, then piecesCanHold before it allocates,
// then readPieces. Two seals tie this together: one covers the heading's text, and the other, the
// last line of that text, covers the digests of the pieces.
QString pieceName(const QString& heading, qint64 piece) {
    return heading + QStringLiteral(" %1").arg(piece);
}

// The names of the pieces sort between the heading and this, and only they.
QString pastPieces(const QString& heading) {
    // In byte order a space comes just before '!', so "StoredOrder 12" lies between "StoredOrder"
    // and "StoredOrder!".
    return heading + '!';
}

// The heading's name is sealed with its text, so text copied under another heading does not match.
OriginSeal headingSeal(const QString& heading, const QString& text) {
    OriginSeal seal("stored heading");
    seal.add(heading.toUtf8()).add(text.toUtf8());
    return seal;
}

// The pieces' seal is that of their digests, each made on a thread of its own as the pieces
// come: the first search after opening a large book waits for its stored order, and a million
// rows' pieces are digested in about one piece's time instead of sixteen.
class PieceDigests {
public:
    void add(QByteArrayView bytes) {
        // The bytes are copied before the thread starts, because readPieces resets the statement
        // that owns them without waiting for the digest.
        m_digests.push_back(std::async(std::launch::async, [copy = bytes.toByteArray()]() mutable {
            const QByteArray piece = std::move(copy); // freed as soon as it is digested
            return QCryptographicHash::hash(piece, QCryptographicHash::Blake2b_256);
        }));
    }
    OriginSeal seal(const QString& heading) {
        QByteArray digests;
        // The digests are joined in the order the pieces were added, whichever thread ends first.
        // get() empties each future, so a seal can be made only once from an object.
        for (std::future<QByteArray>& digest : m_digests)
            digests += digest.get();
        OriginSeal seal("stored pieces");
        seal.add(heading.toUtf8()).add(digests);
        return seal;
    }

private:
    // A future from std::async waits for its thread when it is destroyed, so a reader that gives
    // up early still waits for the digests already begun.
    std::vector<std::future<QByteArray>> m_digests;
};

} // namespace

std::optional<PiecesHeading> headingInStep(Connection& connection, const QString& heading,
                                           const QString& layout) {
    const std::optional<QString> text = property(connection, heading);
    if (!text)
        return std::nullopt;
    // The heading's own seal stands after the last line break, and everything before that break is
    // what it covers.
    const qsizetype sealAt = text->lastIndexOf('\n');
    if (sealAt < 0 ||
        !headingSeal(heading, text->left(sealAt)).matches(text->mid(sealAt + 1).toLatin1()))
        return std::nullopt;
    const QStringList lines = text->left(sealAt).split('\n');
    // Four lines are the least: layout, counter, rows and the pieces' seal. What lies between rows
    // and seal belongs to the caller: of six lines, mid(3, 2) yields the fourth and fifth.
    if (lines.size() < 4 || lines[0] != layout)
        return std::nullopt;
    bool counterRead = false;
    bool rowsRead = false;
    PiecesHeading read{lines[1].toLongLong(&counterRead), lines[2].toLongLong(&rowsRead),
                       lines.mid(3, lines.size() - 4), lines.last().toLatin1()};
    // Callers size vectors by the row count, so a negative one is refused here.
    if (!counterRead || !rowsRead || read.rows < 0 ||
        !DerivedState::inStep(connection, read.counter))
        return std::nullopt;
    return read;
}

// Must run inside the write transaction that changed the file: with the counter at 41 it states
// 42, which is true once that transaction commits. No entry of `lines` may contain a line break,
// or headingInStep would read it back as two.
void storeHeading(Connection& connection, const QString& heading, const QString& layout,
                  qint64 rows, const QStringList& lines, const QByteArray& piecesSeal) {
    // The commit that ends this transaction raises the counter by one.
    const QString text = (QStringList{layout, QString::number(connection.fileChangeCounter() + 1),
                                      QString::number(rows)} +
                          lines + QStringList{QString::fromLatin1(piecesSeal)})
                             .join('\n');
    setProperty(connection, heading,
                text + '\n' + QString::fromLatin1(headingSeal(heading, text).text()));
}

QByteArray storePieces(Connection& connection, const QString& heading, qint64 rows,
                       const std::function<QByteArray(qint64 first, qint64 count)>& piece) {
    // Old pieces go first, since a shorter set would not overwrite them all: after 16 pieces, a
    // new set of 3 would leave numbers 3 to 15, and piecesCanHold would count them. Both bounds
    // are exclusive, so the heading itself is not deleted.
    Statement clear = connection.prepare(
        QStringLiteral("DELETE FROM zd_properties WHERE Name > ?1 AND Name < ?2"));
    clear.bind(1, heading);
    clear.bind(2, pastPieces(heading));
    clear.run();
    Statement insert = connection.prepare(
        QStringLiteral("INSERT OR REPLACE INTO zd_properties (Name, Value) VALUES (?1, ?2)"));
    PieceDigests digests;
    // The last piece may be short: one row more than storedPieceRows gives a second piece of a
    // single row. With no rows nothing is inserted, and the seal covers an empty run of digests,
    // as it does in readPieces.
    for (qint64 first = 0; first < rows; first += storedPieceRows) {
        const QByteArray bytes = piece(first, std::min(storedPieceRows, rows - first));
        digests.add(bytes);
        insert.bind(1, pieceName(heading, first / storedPieceRows));
        insert.bindBlob(2, bytes);
        insert.run();
        // SQLite takes no new bindings on a statement that has run until it is reset.
        insert.reset();
    }
    return digests.seal(heading).text();
}

bool piecesCanHold(Connection& connection, const QString& heading, qint64 rows,
                   qint64 bytesPerRow) {
    // SQLite tells a value's length without reading it.
    Statement pieces = connection.prepare(QStringLiteral(
        "SELECT total(length(Value)) FROM zd_properties WHERE Name > ?1 AND Name < ?2"));
    pieces.bind(1, heading);
    pieces.bind(2, pastPieces(heading));
    // total() yields 0.0 where there are no pieces, so only zero rows pass then. Doubles keep a
    // huge stated row count from overflowing the product. This only bounds the sum; readPieces
    // checks the length of each piece.
    return pieces.next() && double(rows) * double(bytesPerRow) <= pieces.value(0).toDouble();
}

bool readPieces(Connection& connection, const QString& heading, const PiecesHeading& read,
                qint64 bytesPerRow,
                const std::function<void(qint64 first, qint64 count, const uchar* bytes)>& take,
                const std::atomic<bool>* stop) {
    const qint64 rows = read.rows;
    PieceDigests digests;
    Statement piece =
        connection.prepare(QStringLiteral("SELECT Value FROM zd_properties WHERE Name = ?1"));
    for (qint64 first = 0; first < rows; first += storedPieceRows) {
        // Relaxed order is enough, because the flag passes no other data between threads. It is
        // read once per piece, so a stop takes effect at the next one.
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        piece.bind(1, pieceName(heading, first / storedPieceRows));
        if (!piece.next())
            return false;
        const std::string_view bytes = piece.bytes(0);
        const qint64 count = std::min(storedPieceRows, rows - first);
        // The exact length is required before `take` runs, which lets the callback index count *
        // bytesPerRow bytes without checks of its own.
        if (qint64(bytes.size()) != count * bytesPerRow)
            return false;
        digests.add(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        // The bytes belong to the statement until the reset below, so `take` must copy what it
        // wants to keep.
        take(first, count, reinterpret_cast<const uchar*>(bytes.data()));
        piece.reset();
    }
    // By now `take` has seen every piece, so a caller must discard what it gathered when this is
    // false.
    return digests.seal(heading).matches(read.piecesSeal);
}

} // namespace engine
