// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "ordermap.h"

#include "catalog.h"
#include "connection.h"
#include "constants.h"
#include "dialect.h"
#include "errors.h"
#include "fieldrules.h"
#include "rowlettersreading.h"
#include "searchindex.h"
#include "storedletters.h"
#include "storedorder.h"

#include <algorithm>
#include <bit>

namespace engine {

// Rowids are held densely: a table whose largest rowid is far beyond its count (rowids a
// program chose freely) would cost memory for nothing, and gets no map.
bool OrderMap::fits(qint64 rowid, size_t rows) {
    return rowid >= 0 && rowid <= qint64(rows) * 4 + 65536;
}

namespace {

QString nullTests(const QStringList& fields) {
    QString tests;
    for (const QString& field : fields)
        tests += QStringLiteral(", %1 IS NULL").arg(quoteIdentifier(field));
    return tests;
}

// The Null flags of the row, from the results of nullTests() in its columns from `first` on.
std::uint8_t nullsOf(Statement& row, int first, qsizetype count) {
    std::uint8_t bits = 0;
    for (int i = 0; i < count; ++i)
        bits |= std::uint8_t(row.integer(first + i) != 0) << i;
    return bits;
}

} // namespace

OrderMap::Shape OrderMap::shapeOf(Connection& connection, const QString& table,
                                  const QString& column) {
    // Flags only for fields the table lets be Null (each costs the walk a third of its
    // time); the others hold no Null, which the open step's check of the file makes sure of.
    Shape shape{table, column, {}, {}, {}};
    Statement columns = connection.prepare(QStringLiteral("SELECT name, \"notnull\" OR pk FROM "
                                                          "pragma_table_info(?1)"));
    columns.bind(1, table);
    QHash<QString, bool> notNull;
    while (columns.next())
        notNull.insert(columns.text(0).toLower(), columns.integer(1) != 0);
    const QList<Field> fields = storedFields(connection, table);
    const QStringList indexed = orderIndexFields(connection, table, column);
    for (const QString& name : QStringList{column} + indexed)
        if (const Field* field = fieldNamed(fields, name); field && field->Type == dbText)
            shape.letterFields << field->Name;
    // The order's own field needs no flags either way: only whether the table keeps it from Null.
    if (notNull.value(column.toLower(), false))
        shape.neverNull << column;
    for (const QString& name : indexed) {
        if (notNull.value(name.toLower(), false))
            shape.neverNull << name;
        else if (shape.nullFields.size() < 8)
            shape.nullFields << name;
    }
    return shape;
}

std::optional<OrderMap> OrderMap::read(Connection& connection, const QString& table,
                                       const QString& column, const std::atomic<bool>* stop) {
    if (connection.inWriteAheadMode())
        return std::nullopt;
    Shape shape = shapeOf(connection, table, column);
    const qint64 counter = connection.fileChangeCounter();
    // The order index holds the order field, the rowid and the fields a search tests: this
    // walks it alone.
    Statement walk = connection.prepare(
        QStringLiteral("SELECT rowid%1 FROM %2 ORDER BY %3, rowid")
            .arg(nullTests(shape.nullFields), quoteIdentifier(table), quoteIdentifier(column)));
    std::vector<qint64> order;
    std::vector<std::uint8_t> nullsByPlace;
    while (walk.next()) {
        if (stop && order.size() % 4096 == 0 && stop->load(std::memory_order_relaxed))
            return std::nullopt;
        order.push_back(walk.integer(0));
        nullsByPlace.push_back(nullsOf(walk, 1, shape.nullFields.size()));
    }
    return fromPlaces(std::move(shape), counter, std::move(order), nullsByPlace);
}

std::optional<OrderMap> OrderMap::fromPlaces(Shape shape, qint64 counter, std::vector<qint64> order,
                                             const std::vector<std::uint8_t>& nullsByPlace) {
    if (order.size() >= none || nullsByPlace.size() != order.size())
        return std::nullopt;
    const auto [smallest, largest] = std::minmax_element(order.begin(), order.end());
    const qint64 top = order.empty() ? -1 : *largest;
    if (!order.empty() && (*smallest < 0 || !fits(top, order.size())))
        return std::nullopt;
    OrderMap map;
    map.m_table = std::move(shape.table);
    map.m_column = std::move(shape.column);
    map.m_nullFields = std::move(shape.nullFields);
    map.m_neverNull = std::move(shape.neverNull);
    map.m_letterFields = std::move(shape.letterFields);
    map.m_counter = counter;
    map.m_order.reserve(withRoom(order.size()));
    map.m_order.assign(order.begin(), order.end());
    map.m_rank.reserve(withRoom(size_t(top + 1)));
    map.m_rank.assign(size_t(top + 1), none);
    map.m_nulls.reserve(map.m_rank.capacity());
    map.m_nulls.assign(map.m_rank.size(), 0);
    for (size_t place = 0; place < map.m_order.size(); ++place) {
        std::uint32_t& rank = map.m_rank[size_t(map.m_order[place])];
        if (rank != none)
            return std::nullopt; // one row in two places
        rank = std::uint32_t(place);
        map.m_nulls[size_t(map.m_order[place])] = nullsByPlace[place];
    }
    return map;
}

bool OrderMap::serves(const QString& table, const QString& column) const {
    return m_table == table && m_column == column;
}

bool OrderMap::holds(qint64 rowid) const {
    return rowid >= 0 && rowid < qint64(m_rank.size()) && m_rank[size_t(rowid)] != none;
}

std::vector<qint64> OrderMap::ordered(const std::vector<qint64>& rowids, std::uint8_t nulls) const {
    // The rows' places marked in a bitmap of the whole order (an eighth of a byte a row) and
    // read back in turn: no sort, one pass over the marks whatever the number of rows, and
    // a rowid named twice comes out once.
    std::vector<std::uint64_t> marked((m_order.size() + 63) / 64, 0);
    size_t count = 0;
    for (const qint64 rowid : rowids) {
        if (!holds(rowid) || (m_nulls[size_t(rowid)] & nulls) != 0)
            continue;
        const std::uint32_t place = m_rank[size_t(rowid)];
        count += ((marked[place / 64] >> (place % 64)) & 1) == 0;
        marked[place / 64] |= std::uint64_t(1) << (place % 64);
    }
    std::vector<qint64> out;
    out.reserve(count);
    for (size_t word = 0; word < marked.size(); ++word)
        for (std::uint64_t bits = marked[word]; bits != 0; bits &= bits - 1)
            out.push_back(m_order[word * 64 + size_t(std::countr_zero(bits))]);
    return out;
}

bool OrderMap::knowsNulls(const QString& field) const {
    return m_nullFields.contains(field) || m_neverNull.contains(field);
}

std::uint8_t OrderMap::nullMask(const QStringList& fields) const {
    std::uint8_t mask = 0;
    for (const QString& field : fields)
        if (const qsizetype bit = m_nullFields.indexOf(field); bit >= 0)
            mask |= std::uint8_t(1u << bit);
    return mask;
}

size_t OrderMap::rowsWithoutNull(const QStringList& fields) const {
    const std::uint8_t mask = nullMask(fields);
    if (mask == 0)
        return m_order.size();
    size_t rows = 0;
    for (size_t rowid = 0; rowid < m_nulls.size(); ++rowid)
        rows += m_rank[rowid] != none && (m_nulls[rowid] & mask) == 0;
    return rows;
}

void OrderMap::remove(qint64 rowid) {
    if (!holds(rowid))
        return;
    const std::uint32_t place = m_rank[size_t(rowid)];
    m_order.erase(m_order.begin() + place);
    m_rank[size_t(rowid)] = none;
    for (std::uint32_t& rank : m_rank)
        rank -= rank != none && rank > place;
}

void OrderMap::setLetters(std::vector<Letters> byRowid) {
    byRowid.resize(m_rank.size(), 0); // rowids past the last row's are no rows
    m_letters = std::move(byRowid);
    m_lettersKnown = true;
}

std::vector<qint64> OrderMap::rowsWith(Letters letters, bool inOrder) const {
    std::vector<qint64> rows;
    if (inOrder) {
        for (const qint64 rowid : m_order)
            if ((m_letters[size_t(rowid)] & letters) == letters)
                rows.push_back(rowid);
        return rows;
    }
    for (size_t rowid = 0; rowid < m_letters.size(); ++rowid)
        if ((m_letters[rowid] & letters) == letters && m_rank[rowid] != none)
            rows.push_back(qint64(rowid));
    return rows;
}

void OrderMap::place(qint64 rowid, std::optional<qint64> after, std::uint8_t nulls,
                     Letters letters) {
    remove(rowid);
    if (rowid >= qint64(m_rank.size())) {
        m_rank.resize(size_t(rowid + 1), none);
        m_nulls.resize(size_t(rowid + 1), 0);
        if (m_lettersKnown)
            m_letters.resize(size_t(rowid + 1), 0);
    }
    const std::uint32_t place = after && holds(*after) ? m_rank[size_t(*after)] + 1 : 0;
    for (std::uint32_t& rank : m_rank)
        rank += rank != none && rank >= place;
    m_order.insert(m_order.begin() + place, rowid);
    m_rank[size_t(rowid)] = place;
    m_nulls[size_t(rowid)] = nulls;
    if (m_lettersKnown)
        m_letters[size_t(rowid)] = letters;
}

namespace {

bool inStep(Connection& connection, const OrderMap& map) {
    return DerivedState::inStep(connection, map.counter());
}

// Reads the map in a thread, on a read-only connection of its own.
void startReading(Connection& connection, const QString& table, const QString& column) {
    std::shared_ptr<OrderMapReading>& reading = connection.derived().orderMapReading();
    if (reading || connection.inWriteAheadMode() || connection.inExclusiveMode())
        return;
    auto ahead = std::make_shared<OrderMapReading>();
    std::shared_ptr<Connection> reader;
    try {
        reader = connection.openReader();
    } catch (const EngineError&) {
        return; // the first search reads the map itself
    }
    ahead->table = table;
    ahead->column = column;
    ahead->stored = storedOrderInStep(connection, table, column);
    ahead->map.start(std::move(reader), [stored = ahead->stored, table, column](
                                            Connection& reader, const std::atomic<bool>& stop) {
        std::optional<OrderMap> map;
        reader.atomically([&] {
            if (stored)
                map = readStoredOrder(reader, table, column, &stop);
            // Stale by now, or damaged: walked for instead.
            if (!map && !stop.load())
                map = OrderMap::read(reader, table, column, &stop);
        });
        return map;
    });
    reading = std::move(ahead);
}

// The map read ahead for `table` by `column`, once its reading has ended; nullopt while it is
// still being read, and when it was not or could not be read.
std::optional<OrderMap> takeReadAhead(Connection& connection, const QString& table,
                                      const QString& column, bool& stillReading) {
    std::shared_ptr<OrderMapReading>& reading = connection.derived().orderMapReading();
    stillReading = false;
    if (!reading)
        return std::nullopt;
    const bool ended = reading->map.ended();
    if (reading->table != table || reading->column != column) {
        if (ended)
            reading.reset(); // of another order, wanted no more
        return std::nullopt;
    }
    if (!ended && !reading->stored) {
        stillReading = true;
        return std::nullopt;
    }
    std::optional<OrderMap> map = reading->map.take(); // a stored order is waited for
    reading.reset();
    return map;
}

// Whether the table is large enough to have its map read in a thread.
bool readInThread(Connection& connection, const QString& table) {
    const std::optional<qint64> last = largestRowid(connection, table);
    return last && *last >= orderMapAheadRows;
}

} // namespace

void readDroppedOrderAhead(Connection& connection, const QString& table, const QString& column) {
    const std::shared_ptr<OrderMap>& held = connection.derived().orderMap();
    if ((held && held->serves(table, column)) || !readInThread(connection, table))
        return;
    readOrderAhead(connection, table, column);
}

void adoptReadAhead(Connection& connection) {
    const std::shared_ptr<OrderMapReading>& reading = connection.derived().orderMapReading();
    if (!reading || !reading->map.ended())
        return;
    // Copied: taking the map ends the reading that holds them.
    const QString table = reading->table;
    const QString column = reading->column;
    bool stillReading = false;
    std::optional<OrderMap> map = takeReadAhead(connection, table, column, stillReading);
    if (map && inStep(connection, *map))
        connection.derived().orderMap() = std::make_shared<OrderMap>(std::move(*map));
}

const OrderMap* currentOrderMap(Connection& connection, const QString& table,
                                const QString& column) {
    std::shared_ptr<OrderMap>& held = connection.derived().orderMap();
    if (held && held->serves(table, column) && inStep(connection, *held))
        return held.get();
    held.reset(); // its memory goes before the new map takes its own
    bool stillReading = false;
    std::optional<OrderMap> map = takeReadAhead(connection, table, column, stillReading);
    if (map && !inStep(connection, *map))
        map.reset();
    // A large table is not read here, where the user would wait for it: the caller does
    // without the map this time, and a later use finds it read.
    if (!map && (stillReading || readInThread(connection, table))) {
        startReading(connection, table, column);
        return nullptr;
    }
    if (!map)
        map = OrderMap::read(connection, table, column);
    if (map)
        held = std::make_shared<OrderMap>(std::move(*map));
    return held.get();
}

namespace {

// The field a map of the query's order is by, as the table names it: the query's one order
// field, with an order index that holds the fields it tests.
std::optional<QString> mappedColumn(Connection& connection, const Translation& query) {
    const QList<Field> fields = storedFields(connection, query.table);
    const Field* order = fieldNamed(fields, query.orderColumn);
    if (!order || query.orderTerms.size() != 1 ||
        query.orderTerms.first() != quoteIdentifier(order->Name) ||
        !orderIndexCovers(connection, query))
        return std::nullopt;
    return order->Name;
}

} // namespace

void readOrderAheadAfterLoad(Connection& connection, const QString& table) {
    std::optional<QString> column;
    {
        Statement stored = connection.prepare(QStringLiteral("SELECT SQL FROM zd_queries"));
        while (!column && stored.next()) {
            const Translation query = translate(stored.text(0));
            if (query.table.compare(table, Qt::CaseInsensitive) == 0)
                column = mappedColumn(connection, query);
        }
    }
    if (column)
        readDroppedOrderAhead(connection, table, *column);
}

void readOrderAfterRebuild(Connection& connection, const QString& table) {
    try {
        readOrderAheadAfterLoad(connection, table);
        if (const std::shared_ptr<OrderMapReading>& reading =
                connection.derived().orderMapReading())
            reading->map.wait();
        adoptReadAhead(connection);
        finishRowLettersReading(connection);
    } catch (const std::exception&) {
        // Read when a search wants it, where a failure reaches the user.
    }
}

const OrderMap* queryOrderMap(Connection& connection, const Translation& query) {
    const std::optional<QString> column = mappedColumn(connection, query);
    return column ? currentOrderMap(connection, query.table, *column) : nullptr;
}

void readOrderMapAhead(Connection& connection, const Translation& query) {
    if (const std::optional<QString> column = mappedColumn(connection, query))
        readOrderAhead(connection, query.table, *column);
}

void readOrderAhead(Connection& connection, const QString& table, const QString& column) {
    const std::shared_ptr<OrderMap>& held = connection.derived().orderMap();
    if (held && held->serves(table, column) && held->hasLetters())
        return;
    if (!(held && held->serves(table, column)))
        startReading(connection, table, column);
    readRowLettersAhead(connection, table,
                        OrderMap::shapeOf(connection, table, column).letterFields);
}

void keepOrderMap(Connection& connection, const QString& table, qint64 rowid) {
    std::shared_ptr<OrderMap>& held = connection.derived().orderMap();
    if (!held)
        return; // a bulk load has dropped it at its second row
    if (!inStep(connection, *held)) {
        held.reset();
        return;
    }
    // The commit that ends this transaction raises the counter by one.
    held->setCounter(held->counter() + 1);
    if (held->table().compare(table, Qt::CaseInsensitive) != 0)
        return;
    const OrderMap& map = *held;
    QString letterColumns;
    for (const QString& field : map.letterFields())
        letterColumns += ", " + quoteIdentifier(field);
    Statement row =
        connection.prepare(QStringLiteral("SELECT %1%2%3 FROM %4 WHERE rowid = ?1")
                               .arg(quoteIdentifier(map.column()), nullTests(map.nullFields()),
                                    letterColumns, quoteIdentifier(table)));
    row.bind(1, rowid);
    if (!row.next()) {
        held->remove(rowid);
        return;
    }
    const QVariant order = row.value(0);
    const int firstLetterColumn = 1 + int(map.nullFields().size());
    const std::uint8_t nulls = nullsOf(row, 1, map.nullFields().size());
    Letters letters = 0;
    for (int i = 0; i < map.letterFields().size(); ++i)
        if (!row.isNull(firstLetterColumn + i))
            letters |= lettersOfText(row.utf8(firstLetterColumn + i));
    row.reset();
    if (order.isNull() || !OrderMap::fits(rowid, map.size())) {
        held.reset(); // Null sorts first without a place to read; a rowid far off fits no map
        return;
    }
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
    held->place(rowid, after, nulls, letters);
}

void storeOrderForNextOpening(Connection& connection) {
    try {
        if (connection.isReadOnly() || connection.inTransaction())
            return;
        // After a write of this session's own, what it left stale is read to its end: a short
        // session (a load, one edit) leaves the order kept. A book only looked at is closed at
        // once, its order walked again at the next opening.
        const bool finish = connection.derived().committedAny();
        if (const std::shared_ptr<OrderMapReading>& reading =
                connection.derived().orderMapReading();
            finish && reading && !storedOrderInStep(connection, reading->table, reading->column))
            reading->map.wait();
        adoptReadAhead(connection);
        if (finish)
            finishRowLettersReading(connection);
        else
            settleRowLettersReading(connection);
        // A reading still under way would hold its read lock against this write.
        connection.derived().orderMapReading().reset();
        const std::shared_ptr<OrderMap> map = connection.derived().orderMap();
        if (!map)
            return;
        connection.atomically([&] {
            const bool orderStored = storedOrderInStep(connection, map->table(), map->column());
            const bool lettersStored =
                !map->hasLetters() ||
                storedLettersInStep(connection, map->table(), map->letterFields());
            if (!inStep(connection, *map) || (orderStored && lettersStored))
                return;
            // Both, since this write leaves what was stored before stale.
            storeOrder(connection, *map);
            if (map->hasLetters())
                storeLetters(connection, *map);
            noteWrite(connection);
        });
    } catch (const std::exception&) {
        // Left unstored: the next opening walks the order index as it would without it.
    }
}

} // namespace engine
