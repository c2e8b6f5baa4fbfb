// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "ordermap.h"

#include "catalog.h"
#include "connection.h"
#include "dialect.h"

#include <algorithm>

namespace engine {

// Rowids are held densely: a table whose largest rowid is far beyond its count (rowids a
// program chose freely) would cost memory for nothing, and gets no map.
bool OrderMap::fits(qint64 rowid, size_t rows) {
    // For 1000 rows the largest rowid allowed is 69536. A negative one is refused because rowids
    // index the vectors directly.
    return rowid >= 0 && rowid <= qint64(rows) * 4 + 65536;
}

namespace {

// Each test brings its own leading comma, so the result can follow a first column directly, and an
// empty list adds nothing.
QString nullTests(const QStringList& fields) {
    QString tests;
    for (const QString& field : fields)
        tests += QStringLiteral(", %1 IS NULL").arg(quoteIdentifier(field));
    return tests;
}

std::vector<bool> nullsOf(Statement& row, int first, qsizetype count) {
    std::vector<bool> nulls;
    for (int i = 0; i < count; ++i)
        nulls.push_back(row.integer(first + i) != 0);
    return nulls;
}

} // namespace

std::optional<OrderMap> OrderMap::read(Connection& connection, const QString& table,
                                       const QString& column, const QStringList& nullFields) {
    // The null flags of a row are packed into eight bits, one for each field. In write-ahead mode
    // SQLite need not raise the change counter at each commit, so a map could not be told from a
    // stale one.
    if (nullFields.size() > 8 || connection.inWriteAheadMode())
        return std::nullopt;
    OrderMap map;
    map.m_table = table;
    map.m_column = column;
    map.m_nullFields = nullFields;
    // Read before the walk: if another commit comes in between, the map carries the older counter
    // and is taken for stale, not for current.
    map.m_counter = connection.fileChangeCounter();
    // The order index holds the order field, the rowid and the fields a search tests: this
    // walks it alone.
    Statement walk = connection.prepare(
        QStringLiteral("SELECT rowid%1 FROM %2 ORDER BY %3, rowid")
            .arg(nullTests(nullFields), quoteIdentifier(table), quoteIdentifier(column)));
    // Kept by place for now, as the size of the vectors indexed by rowid is known only once the
    // walk has seen the largest one.
    std::vector<std::uint8_t> nullsByPlace;
    qint64 largest = 0;
    while (walk.next()) {
        const qint64 rowid = walk.integer(0);
        if (rowid < 0)
            return std::nullopt;
        largest = std::max(largest, rowid);
        map.m_order.push_back(rowid);
        std::uint8_t bits = 0;
        for (int i = 0; i < nullFields.size(); ++i)
            bits |= std::uint8_t(walk.integer(i + 1) != 0) << i;
        nullsByPlace.push_back(bits);
    }
    // The value none marks a rowid without a row, so no place may reach it.
    if (!fits(largest, map.m_order.size()) || map.m_order.size() >= none)
        return std::nullopt;
    // m_rank is the inverse of m_order: for the order 7, 2, 5 it holds 0 at 7, 1 at 2, 2 at 5 and
    // none elsewhere.
    map.m_rank.assign(size_t(largest + 1), none);
    map.m_nulls.assign(size_t(largest + 1), 0);
    for (size_t place = 0; place < map.m_order.size(); ++place) {
        map.m_rank[size_t(map.m_order[place])] = std::uint32_t(place);
        map.m_nulls[size_t(map.m_order[place])] = nullsByPlace[place];
    }
    return map;
}

bool OrderMap::serves(const QString& table, const QString& column,
                      const QStringList& nullFields) const {
    // A map that tests more fields than asked for still serves; one that lacks any of them does
    // not.
    return m_table == table && m_column == column &&
           std::all_of(nullFields.begin(), nullFields.end(),
                       [&](const QString& field) { return m_nullFields.contains(field); });
}

bool OrderMap::holds(qint64 rowid) const {
    return rowid >= 0 && rowid < qint64(m_rank.size()) && m_rank[size_t(rowid)] != none;
}

// Rowids the map does not hold are left out, and a repeated one comes out once, whichever of the
// two ways is taken. With 1,000,000 rows in the map, up to 62,499 rowids are sorted and more are
// picked out by the pass.
std::vector<qint64> OrderMap::ordered(const std::vector<qint64>& rowids) const {
    std::vector<qint64> out;
    out.reserve(rowids.size());
    // Few rows are sorted by their places; many are picked out of the whole order, which
    // costs one pass whatever their number.
    if (rowids.size() * 16 < m_order.size()) {
        std::vector<std::uint32_t> places;
        places.reserve(rowids.size());
        for (const qint64 rowid : rowids)
            if (holds(rowid))
                places.push_back(m_rank[size_t(rowid)]);
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        for (const std::uint32_t place : places)
            out.push_back(m_order[place]);
        return out;
    }
    std::vector<bool> wanted(m_rank.size());
    for (const qint64 rowid : rowids)
        if (holds(rowid))
            wanted[size_t(rowid)] = true;
    for (const qint64 rowid : m_order)
        if (wanted[size_t(rowid)])
            out.push_back(rowid);
    return out;
}

bool OrderMap::isNull(qint64 rowid, const QString& field) const {
    // A field's index in m_nullFields is its bit. A field the map does not test, or a row it does
    // not hold, gives false just as a value does, so ask only for fields that serves() has
    // confirmed.
    const qsizetype bit = m_nullFields.indexOf(field);
    return holds(rowid) && bit >= 0 && (m_nulls[size_t(rowid)] >> bit) & 1;
}

void OrderMap::remove(qint64 rowid) {
    if (!holds(rowid))
        return;
    const std::uint32_t place = m_rank[size_t(rowid)];
    m_order.erase(m_order.begin() + place);
    m_rank[size_t(rowid)] = none;
    // The rows behind move up by one; the test for none keeps empty entries from being changed.
    // Taking 2 out of 7, 2, 5 brings the rank of 5 from 2 to 1.
    for (std::uint32_t& rank : m_rank)
        rank -= rank != none && rank > place;
}

// `rowid` must not be negative, and `nulls` follows the order of m_nullFields, at most eight of
// them.
void OrderMap::place(qint64 rowid, std::optional<qint64> after, const std::vector<bool>& nulls) {
    remove(rowid);
    if (rowid >= qint64(m_rank.size())) {
        m_rank.resize(size_t(rowid + 1), none);
        m_nulls.resize(size_t(rowid + 1), 0);
    }
    // The rank of `after` is read only now, since remove() may have shifted it. Moving 7 behind 5
    // in 7, 2, 5 first leaves 2, 5; the rank of 5 is then 1, so 7 goes to place 2.
    const std::uint32_t place = after && holds(*after) ? m_rank[size_t(*after)] + 1 : 0;
    for (std::uint32_t& rank : m_rank)
        rank += rank != none && rank >= place;
    m_order.insert(m_order.begin() + place, rowid);
    m_rank[size_t(rowid)] = place;
    std::uint8_t bits = 0;
    for (size_t i = 0; i < nulls.size(); ++i)
        bits |= std::uint8_t(nulls[i]) << i;
    m_nulls[size_t(rowid)] = bits;
}

// The connection owns the map returned: the pointer holds only until the map is replaced or
// dropped, by a later call here or by keepOrderMap(). It is null when read() makes no map.
const OrderMap* currentOrderMap(Connection& connection, const QString& table, const QString& column,
                                const QStringList& nullFields) {
    std::shared_ptr<OrderMap>& held = connection.orderMap();
    if (held && held->serves(table, column, nullFields) && !connection.inWriteAheadMode() &&
        held->counter() >= 0 && held->counter() == connection.fileChangeCounter())
        return held.get();
    held.reset(); // its memory goes before the new map takes its own
    if (std::optional<OrderMap> map = OrderMap::read(connection, table, column, nullFields))
        held = std::make_shared<OrderMap>(std::move(*map));
    return held.get();
}

const OrderMap* queryOrderMap(Connection& connection, const Translation& query,
                              const QStringList& nullFields) {
    const QList<Field> fields = storedFields(connection, query.table);
    const Field* order = fieldNamed(fields, query.orderColumn);
    // The map knows one ascending order of a bare column, so the query must sort by exactly that
    // quoted name and nothing more.
    if (!order || query.orderTerms.size() != 1 ||
        query.orderTerms.first() != quoteIdentifier(order->Name) ||
        !orderIndexCovers(connection, query))
        return nullptr;
    return currentOrderMap(connection, query.table, order->Name, nullFields);
}

std::optional<std::vector<qint64>> inQueryOrder(Connection& connection, const Translation& query,
                                                const std::vector<qint64>& rowids) {
    const OrderMap* map = queryOrderMap(connection, query);
    // No map is not the same as an empty result: the caller must then find the order another way.
    if (!map)
        return std::nullopt;
    return map->ordered(rowids);
}

void keepOrderMap(Connection& connection, const QString& table, qint64 rowid) {
    std::shared_ptr<OrderMap>& held = connection.orderMap();
    if (!held)
        return; // a bulk load has dropped it at its second row
    const qint64 counter = connection.fileChangeCounter();
    // The counter does not move within a transaction. If it reads 41, the first write sets the map
    // to 42; a second write before the commit still reads 41, differs, and drops the map.
    if (counter < 0 || held->counter() != counter) {
        held.reset();
        return;
    }
    // The commit that ends this transaction raises the counter by one.
    held->setCounter(counter + 1);
    // Tested after the counter is set, because a write to another table raises the file's counter
    // too while this order stays right.
    if (held->table().compare(table, Qt::CaseInsensitive) != 0)
        return;
    // A reference into `held`, not to be used after a reset.
    const OrderMap& map = *held;
    Statement row =
        connection.prepare(QStringLiteral("SELECT %1%2 FROM %3 WHERE rowid = ?1")
                               .arg(quoteIdentifier(map.column()), nullTests(map.nullFields()),
                                    quoteIdentifier(table)));
    row.bind(1, rowid);
    // The row is no longer in the table, so the write was a deletion.
    if (!row.next()) {
        held->remove(rowid);
        return;
    }
    const QVariant order = row.value(0);
    const std::vector<bool> nulls = nullsOf(row, 1, map.nullFields().size());
    row.reset();
    if (order.isNull() || !OrderMap::fits(rowid, map.size())) {
        held.reset(); // Null sorts first without a place to read; a rowid far off fits no map
        return;
    }
    // The row just before this one, with ties broken by rowid as in the walk of read(). Among A/3,
    // A/8 and B/2, a row B/1 finds 8.
    Statement before = connection.prepare(
        QStringLiteral("SELECT rowid FROM %1 WHERE (%2, rowid) < (?1, ?2) ORDER BY %2 DESC, "
                       "rowid DESC LIMIT 1")
            .arg(quoteIdentifier(table), quoteIdentifier(map.column())));
    before.bind(1, order);
    before.bind(2, rowid);
    std::optional<qint64> after;
    if (before.next())
        after = before.integer(0);
    before.reset();
    if (after && !held->holds(*after)) {
        held.reset(); // not to be: the map and the file part ways
        return;
    }
    held->place(rowid, after, nulls);
}

} // namespace engine
