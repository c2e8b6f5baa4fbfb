// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "storedorder.h"

#include "catalog.h"
#include "connection.h"
#include "dialect.h"
#include "storedpieces.h"

#include <QtEndian>

namespace engine {

namespace {

// Saves an order map as the rowids by place, with a byte of Null flags per row where the table has
// such fields, and rebuilds the map from them. Every reader starts at currentHeading, which
// refuses a heading out of step with the file; storedRowCount and storedOrderInStep need no more
// than that heading. pieceBytes and the `take` callback in readStoredOrder are two sides of one
// byte layout and must change together, along with `layout`.
const QString headingKey = QStringLiteral("StoredOrder");
const QString layout = QStringLiteral("2");

// `read` keeps the counter, the row count and the pieces' seal, while the other members are its
// free lines taken apart: table, column, then the fields with Null flags.
struct Heading {
    PiecesHeading read;
    QString table;
    QString column;
    QStringList nullFields;
};

// The heading, when it is in step with the file.
std::optional<Heading> currentHeading(Connection& connection) {
    const std::optional<PiecesHeading> read = headingInStep(connection, headingKey, layout);
    if (!read || read->lines.size() < 2)
        return std::nullopt;
    // With exactly two lines the list of Null fields is empty, which means four bytes a row and no
    // flags.
    return Heading{*read, read->lines[0], read->lines[1], read->lines.mid(2)};
}

std::optional<Heading> currentHeading(Connection& connection, const QString& table,
                                      const QString& column) {
    std::optional<Heading> heading = currentHeading(connection);
    if (heading && (heading->table != table || heading->column != column))
        return std::nullopt;
    return heading;
}

// All rowids of the piece come first and all flags after them. Three rows with flags make 15
// bytes: rowids in bytes 0 to 11, flags in 12 to 14. Without flags they make 12.
QByteArray pieceBytes(const OrderMap& map, qint64 first, qint64 count) {
    const bool flags = !map.nullFields().isEmpty();
    QByteArray bytes(qsizetype(count * (flags ? 5 : 4)), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    for (qint64 i = 0; i < count; ++i) {
        // The flags are looked up by rowid but stored by place, beside the rowid they belong to.
        const qint64 rowid = map.rowidAt(size_t(first + i));
        qToLittleEndian(quint32(rowid), out + 4 * i);
        if (flags)
            out[4 * count + i] = map.nullFlags(rowid);
    }
    return bytes;
}

} // namespace

std::optional<qint64> storedRowCount(Connection& connection, const QString& table) {
    const std::optional<Heading> heading = currentHeading(connection);
    // The table name is matched here without regard to case, whereas the overload of
    // currentHeading that takes a table wants it exact.
    if (!heading || heading->table.compare(table, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Whatever a file says, a table holds no more rows than its largest rowid.
    if (heading->read.rows > largestRowid(connection, table).value_or(0))
        return std::nullopt;
    return heading->read.rows;
}

bool storedOrderInStep(Connection& connection, const QString& table, const QString& column) {
    return currentHeading(connection, table, column).has_value();
}

std::optional<OrderMap> readStoredOrder(Connection& connection, const QString& table,
                                        const QString& column, const std::atomic<bool>* stop) {
    const std::optional<Heading> heading = currentHeading(connection, table, column);
    if (!heading)
        return std::nullopt;
    OrderMap::Shape shape = OrderMap::shapeOf(connection, table, column);
    // The Null fields also decide the width of a row, so they must agree before any piece is
    // measured or read.
    if (shape.nullFields != heading->nullFields)
        return std::nullopt; // the table's fields changed since
    const bool flags = !shape.nullFields.isEmpty();
    // A heading from anyone may name far more rows than there are.
    const qint64 rows = heading->read.rows;
    // This has to pass before the two vectors below are sized by the stated number.
    if (!piecesCanHold(connection, headingKey, rows, flags ? 5 : 4))
        return std::nullopt;
    std::vector<qint64> order(static_cast<size_t>(rows));
    // The vector starts as zeros and stays so when there are no flags, so fromPlaces gets one
    // entry per row either way.
    std::vector<std::uint8_t> nulls(static_cast<size_t>(rows));
    const auto take = [&](qint64 first, qint64 count, const uchar* in) {
        for (qint64 i = 0; i < count; ++i)
            order[size_t(first + i)] = qFromLittleEndian<quint32>(in + 4 * i);
        if (flags)
            std::copy(in + 4 * count, in + 5 * count, nulls.begin() + first);
    };
    if (!readPieces(connection, headingKey, heading->read, flags ? 5 : 4, take, stop))
        return std::nullopt;
    // Matching seals do not settle it: fromPlaces may still refuse the rowids as no order of rows,
    // and its empty result is passed on.
    return OrderMap::fromPlaces(std::move(shape), heading->read.counter, std::move(order), nulls);
}

void storeOrder(Connection& connection, const OrderMap& map) {
    // Four bytes hold every rowid of a map of fewer rows than this (OrderMap::fits).
    if (map.size() >= size_t(1) << 29)
        return;
    // A map too large has returned by now, before any stored piece was deleted.
    const QByteArray seal =
        storePieces(connection, headingKey, qint64(map.size()),
                    [&](qint64 first, qint64 count) { return pieceBytes(map, first, count); });
    storeHeading(connection, headingKey, layout, qint64(map.size()),
                 QStringList{map.table(), map.column()} + map.nullFields(), seal);
}

} // namespace engine
