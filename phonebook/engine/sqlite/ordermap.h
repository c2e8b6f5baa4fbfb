// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "backgroundreading.h"
#include "rowletters.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Connection;
struct Translation;

// The order of a whole table by one field, then by rowid as every dynaset breaks ties, held in
// memory once read: rows found elsewhere (by the search index, by a scan) are put in that
// order without reading them. It also knows which rows hold Null in the other fields of the
// order index (at most eight), so that a search whose patterns the index answers exactly needs
// to read no row at all. Once attached, it also holds the letters of each row (rowletters.h)
// in its letter fields: the text fields of the order index, which hold the fields a search
// tests.
//
// It holds while the file's change counter is the one it was read at (or that the engine's
// own write of a row left, having kept the map in step): a write by anything else, a bulk load
// or a rolled-back transaction makes the next use read it anew. Rowids are held densely, so a
// table whose rowids are spread far apart gets no map.
class OrderMap {
public:
    // What a map of the table by the column is of: the fields it has Null flags for, and the
    // fields of the order index that the table keeps from Null.
    struct Shape {
        QString table;
        QString column;
        QStringList nullFields;
        QStringList neverNull;
        QStringList letterFields;
    };
    static Shape shapeOf(Connection& connection, const QString& table, const QString& column);

    // Read from the table's order index, inside the caller's read transaction; nullopt too
    // when `stop` is set meanwhile.
    static std::optional<OrderMap> read(Connection& connection, const QString& table,
                                        const QString& column,
                                        const std::atomic<bool>* stop = nullptr);
    // The map of the rowids by place, with the Null flags by place, as read at the change
    // counter `counter`; nullopt when they are no order of rows (a rowid twice, or too far).
    static std::optional<OrderMap> fromPlaces(Shape shape, qint64 counter,
                                              std::vector<qint64> order,
                                              const std::vector<std::uint8_t>& nullsByPlace);

    bool serves(const QString& table, const QString& column) const;
    qint64 counter() const { return m_counter; }
    void setCounter(qint64 counter) { m_counter = counter; }
    const QString& table() const { return m_table; }
    const QString& column() const { return m_column; }
    const QStringList& nullFields() const { return m_nullFields; }
    size_t size() const { return m_order.size(); }
    qint64 rowidAt(size_t place) const { return m_order[place]; }
    std::uint8_t nullFlags(qint64 rowid) const { return m_nulls[size_t(rowid)]; }
    // Whether a map of `rows` rows can hold this rowid.
    static bool fits(qint64 rowid, size_t rows);
    // The room its vectors are made with for `rows`: the rows a session adds then go in place,
    // where a first insert would otherwise move every vector of a large map into fresh memory
    // (20 ms at a million rows) while the user waits. Room not yet used costs no memory.
    static size_t withRoom(size_t rows) { return rows + rows / 64 + 4096; }

    // The rows in the order; a rowid that is not a row of the table is left out, and so is a
    // row that holds Null in any of the fields of `nulls` (nullMask()).
    std::vector<qint64> ordered(const std::vector<qint64>& rowids, std::uint8_t nulls = 0) const;
    // Whether the map tells if a row holds Null in `field`: a field of the order index that
    // has its flags, or that the table lets hold no Null at all.
    bool knowsNulls(const QString& field) const;
    // The Null flags of `fields` (bit i for nullFields()[i]); a field without flags adds none.
    std::uint8_t nullMask(const QStringList& fields) const;
    // The rows that hold no Null in any of `fields`, all of them ones the map knows of.
    size_t rowsWithoutNull(const QStringList& fields) const;

    const QStringList& letterFields() const { return m_letterFields; }
    bool hasLetters() const { return m_lettersKnown; }
    // The rows' letters by rowid, read at the map's change counter.
    void setLetters(std::vector<Letters> byRowid);
    const std::vector<Letters>& letters() const { return m_letters; }
    // The rows that hold all of `letters`, in the order or by rowid.
    std::vector<qint64> rowsWith(Letters letters, bool inOrder = true) const;

    // The row's place, after the row before it in the order (none: it comes first), with its
    // Null flags (bit i for nullFields()[i]) and its letters.
    void place(qint64 rowid, std::optional<qint64> after, std::uint8_t nulls, Letters letters);
    void remove(qint64 rowid);
    bool holds(qint64 rowid) const;

private:
    static constexpr std::uint32_t none = UINT32_MAX;

    QString m_table;
    QString m_column;
    QStringList m_nullFields;
    QStringList m_neverNull; // fields of the order index (its own too) the table keeps from Null
    qint64 m_counter = -1;
    std::vector<qint64> m_order;       // rowids by place
    std::vector<std::uint32_t> m_rank; // places by rowid; `none` for no row
    std::vector<std::uint8_t> m_nulls; // by rowid: bit i set when nullFields[i] is Null
    QStringList m_letterFields;
    bool m_lettersKnown = false;
    std::vector<Letters> m_letters; // by rowid, once known
};

// A map being read in a thread (backgroundreading.h).
struct OrderMapReading {
    QString table;
    QString column;
    bool stored = false; // read from the order stored in the file (storedorder.h), in moments
    BackgroundReading<OrderMap> map;
};

// From this many rows on, a map is read in a thread; a smaller one takes a few milliseconds.
inline constexpr qint64 orderMapAheadRows = 50'000;

// Before the map is used, inside a read transaction: the connection's map of `table` by
// `column`, in step with the file (taken from its reading ahead, or read anew); nullptr when
// the table gets none (rowids spread far apart, the file in write-ahead mode) and while the
// map of a large table is still being walked in a thread (started here when it is not). A map
// being read from the file's stored order is waited for.
const OrderMap* currentOrderMap(Connection& connection, const QString& table,
                                const QString& column);

// The same for the order of `query`: its one order field, then rowid; nullptr when no map
// gives that order (or the order index does not hold the fields the query tests).
const OrderMap* queryOrderMap(Connection& connection, const Translation& query);

// When a large table has been opened in the order of `query`: its map is read in a thread
// meanwhile, so that the first search finds it read. Nothing when the connection has the map,
// or the file cannot be opened a second time (another process has it exclusively, say).
void readOrderMapAhead(Connection& connection, const Translation& query);
// The same for the order of `table` by `column`, and its rows' letters.
void readOrderAhead(Connection& connection, const QString& table, const QString& column);

// After a write that dropped the connection's map of a large `table` by `column` (a load of
// many rows): it is read again in a thread, so that the next search finds it and the close
// keeps it.
void readDroppedOrderAhead(Connection& connection, const QString& table, const QString& column);
// The same after a load that made the order indexes of `table` again, for the order its stored
// queries list it in, when the connection held no map before.
void readOrderAheadAfterLoad(Connection& connection, const QString& table);

// After the search index of `table` was made again on opening (seconds at a million rows):
// its order and letters are read to their end as well, on threads of their own, so that the
// first search finds them instead of putting its rows in order itself.
void readOrderAfterRebuild(Connection& connection, const QString& table);

// A map whose reading ahead has ended becomes the connection's map, when it is in step: so
// that a write kept in step with it does not leave it to be read again.
void adoptReadAhead(Connection& connection);

// Inside the transaction of the engine's write of one row of `table`: the map follows the
// row, to hold when that transaction commits. A second write in the same transaction (a bulk
// load) drops it instead, and any write made otherwise leaves it to be read anew.
void keepOrderMap(Connection& connection, const QString& table, qint64 rowid);

// As the connection closes: its map, when in step with the file, is stored in it for the next
// opening (storedorder.h), unless the stored one is in step already. After a commit of the
// connection's own, a map or letters still being read for a stale stored copy are waited for,
// so that a short session after a load or an edit leaves them kept. A file that may not be
// written, or that refuses the write, is left as it is: the map is only ever a shortcut.
void storeOrderForNextOpening(Connection& connection);

} // namespace engine
