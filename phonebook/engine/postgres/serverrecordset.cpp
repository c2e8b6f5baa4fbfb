// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverrecordset.h"

#include "constants.h"
#include "failure.h"
#include "serverorderkey.h"
#include "serversession.h"
#include "serverwrittenfield.h"
#include "storedquery.h"
#include "textorder.h"

#include <QCoreApplication>
#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

namespace {

QString keyList(const std::vector<qint64>& keys) {
    QStringList texts;
    for (const qint64 key : keys)
        texts << QString::number(key);
    return '{' + texts.join(',') + '}';
}

// A bytea as an element of an array's text form, in hex (nothing in it to escape).
QString byteaElement(const QByteArray& value) {
    return QStringLiteral("\"\\\\x") + QString::fromLatin1(value.toHex()) + '"';
}

// A result of many rows is gone through on several threads, each over a run of its rows:
// they read only the result, which no one changes meanwhile, and are joined here.
int runsFor(int rows) {
    constexpr int rowsEach = 16384;
    return std::clamp(rows / rowsEach, 1,
                      std::clamp(int(std::thread::hardware_concurrency()), 1, 8));
}

template <typename Work> void inRuns(int rows, int runs, const Work& work) {
    const int each = (rows + runs - 1) / runs;
    std::vector<std::jthread> helpers;
    for (int run = 1; run < runs; ++run)
        helpers.emplace_back(work, run * each, std::min((run + 1) * each, rows), run);
    work(0, std::min(each, rows), 0);
}

// Confirms the rows from `begin` to `end` by the engine's LIKE, the tested fields' values in
// the columns from `first` on, handing each confirmed row to `take`.
template <typename Take>
void confirmRows(const ServerQuery& query, const ServerResult& rows, int first, int begin, int end,
                 const Take& take) {
    const int fields = int(query.testedFields().size());
    std::vector<std::optional<std::string_view>> values(static_cast<size_t>(fields));
    for (int row = begin; row < end; ++row) {
        for (int i = 0; i < fields; ++i)
            values[size_t(i)] = rows.text(row, first + i);
        if (query.confirms(values))
            take(row);
    }
}

std::vector<char> confirmedRows(const ServerQuery& query, const ServerResult& rows, int first) {
    std::vector<char> confirmed(size_t(rows.rows()), 0);
    inRuns(rows.rows(), runsFor(rows.rows()), [&](int begin, int end, int) {
        confirmRows(query, rows, first, begin, end, [&](int row) { confirmed[size_t(row)] = 1; });
    });
    return confirmed;
}

} // namespace

ServerRecordset::ServerRecordset(std::shared_ptr<ServerSession> session, ServerQuery query,
                                 qsizetype firstRows)
    : KeyedRecordset(query.table().name, [this] { return putInEngineOrder(); }),
      m_session(std::move(session)), m_query(std::move(query)), m_firstRows(firstRows),
      m_orderField(m_query.order() ? m_query.order()->Name : QString()) {
    Requery();
}

QStringList ServerRecordset::FieldNames() const {
    QStringList names;
    for (const Field& field : m_query.columns())
        names << field.Name;
    return names;
}

// ---- the keys

void ServerRecordset::Requery() {
    m_mode = EditState::None;
    m_cursor.reset([this] {
        m_orderDisagrees = false;
        m_engineOrdered = false;
        return readKeys();
    });
}

KeyPages ServerRecordset::readKeys() {
    const bool serverOrder = m_orderField.isEmpty() || m_query.orderedOnServer();
    if (m_query.everyRow() && serverOrder)
        return pagedKeys();
    // Candidates a trigram names are few enough to be found all at once, sooner than the
    // first of them in the order.
    if (m_firstRows > 0 && serverOrder && !m_query.narrowedByRuns())
        if (std::optional<KeyPages> first = firstConfirmedKeys())
            return std::move(*first);
    return confirmedKeys();
}

// The whole set by pages of the order key: counted at once, each page read as a position
// needs it.
KeyPages ServerRecordset::pagedKeys() {
    const QString filter = m_query.filterSql(1);
    const QString table = m_query.tableSql();
    // Three questions the indexes answer apart, in one snapshot: a count alone may take an
    // index-only scan, and the last key and a missing order key are one index probe each,
    // where asked together they read every row.
    const QString nullKeys =
        m_orderField.isEmpty()
            ? QStringLiteral("FALSE")
            : QStringLiteral("EXISTS (SELECT FROM %1 WHERE %2 IS NULL%3)")
                  .arg(table, orderColumn(m_orderField),
                       filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter);
    const ServerResult count = m_session->exec(
        QStringLiteral("SELECT (SELECT count(*) FROM %1%2), (SELECT coalesce(max(zd_key), 0) "
                       "FROM %1), %3")
            .arg(table, filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter,
                 nullKeys),
        m_query.filterParameters());
    m_lastKey = count.value(0, 1).toLongLong();
    if (count.value(0, 2).toBool()) { // rows without a key would be left out of pages
        m_orderDisagrees = true;
        repairOrder();
        return confirmedKeys();
    }
    KeyPages keys(
        [this](const OrderedKey* from, bool backward, qsizetype skip, qsizetype limit, qsizetype,
               std::vector<OrderedKey>&) { return readPage(from, backward, skip, limit); },
        qsizetype(count.value(0, 0).toLongLong()));
    keys.setLocator([this](qsizetype position) { return locate(position); });
    return keys;
}

// The key at a position far from every page read, from the order index alone (a page read
// that far would fetch every row it steps over); the page read from it checks its keys.
std::optional<OrderedKey> ServerRecordset::locate(qsizetype position) {
    if (m_orderField.isEmpty())
        return std::nullopt;
    QVariantList parameters = m_query.filterParameters();
    const QString filter = m_query.filterSql(1);
    parameters << m_lastKey << qlonglong(position);
    const QString key = orderColumn(m_orderField);
    const ServerResult found = m_session->exec(
        QStringLiteral("SELECT zd_key, %1 FROM %2 WHERE %3zd_key <= $%4 ORDER BY %1, zd_key "
                       "OFFSET $%5 LIMIT 1")
            .arg(key, m_query.tableSql(),
                 filter.isEmpty() ? QString() : filter + QStringLiteral(" AND "))
            .arg(parameters.size() - 1)
            .arg(parameters.size()),
        parameters);
    if (found.rows() == 0)
        return std::nullopt;
    return OrderedKey{found.value(0, 0).toLongLong(), found.value(0, 1)};
}

std::vector<OrderedKey> ServerRecordset::readPage(const OrderedKey* from, bool backward,
                                                  qsizetype skip, qsizetype limit) {
    QVariantList parameters = m_query.filterParameters();
    QStringList conditions{QStringLiteral("zd_key <= $%1").arg(parameters.size() + 1)};
    parameters << m_lastKey;
    if (const QString filter = m_query.filterSql(1); !filter.isEmpty())
        conditions.prepend(filter);
    const QString comparison = backward ? QStringLiteral("<") : QStringLiteral(">");
    const QString direction = backward ? QStringLiteral(" DESC") : QString();
    QString select = QStringLiteral("zd_key");
    QString order = QStringLiteral("zd_key") + direction;
    if (!m_orderField.isEmpty()) {
        const QString key = orderColumn(m_orderField);
        select = QStringLiteral("zd_key, %1, %2").arg(key, quoted(m_orderField));
        order = QStringLiteral("%1%2, zd_key%2").arg(key, direction);
        if (from)
            conditions << QStringLiteral("(%1, zd_key) %2 ($%3, $%4)")
                              .arg(key, comparison)
                              .arg(parameters.size() + 1)
                              .arg(parameters.size() + 2);
        if (from)
            parameters << from->order << from->rowid;
    } else if (from) {
        conditions << QStringLiteral("zd_key %1 $%2").arg(comparison).arg(parameters.size() + 1);
        parameters << from->rowid;
    }
    parameters << qlonglong(limit) << qlonglong(skip);
    const ServerResult page = m_session->exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT $%5 OFFSET $%6")
            .arg(select, m_query.tableSql(), conditions.join(QLatin1String(" AND ")), order)
            .arg(parameters.size() - 1)
            .arg(parameters.size()),
        parameters);
    std::vector<OrderedKey> keys;
    for (int row = 0; row < page.rows(); ++row) {
        OrderedKey key{page.value(row, 0).toLongLong(), QVariant()};
        if (!m_orderField.isEmpty()) {
            key.order = page.value(row, 1);
            if (keyDisagrees(page.value(row, 2), key.order))
                m_orderDisagrees = true;
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

bool ServerRecordset::keyDisagrees(const QVariant& value, const QVariant& stored) {
    return !stored.isValid() || stored.toByteArray() != serverOrderKey(value);
}

// The start of a search's result in the server's order: candidates read a stretch at a time
// (twice the rows wanted, each stretch twice the one before) and confirmed until enough match.
// Nullopt when an order key turned out not to be the engine's.
std::optional<KeyPages> ServerRecordset::firstConfirmedKeys() {
    const QStringList& tested = m_query.testedFields();
    QStringList select{QStringLiteral("zd_key")};
    if (!m_orderField.isEmpty())
        select << orderColumn(m_orderField) << quoted(m_orderField);
    for (const QString& field : tested)
        select << quoted(field);
    const int extra = int(select.size()) - int(tested.size());
    std::vector<qint64> keys;
    std::optional<OrderedKey> last;
    for (qsizetype stretch = std::max<qsizetype>(m_firstRows * 2, 64);
         qsizetype(keys.size()) < m_firstRows; stretch *= 2) {
        QVariantList parameters = m_query.filterParameters();
        QStringList conditions;
        if (const QString filter = m_query.filterSql(1); !filter.isEmpty())
            conditions << filter;
        const QString key = m_orderField.isEmpty() ? QString() : orderColumn(m_orderField);
        if (last && key.isEmpty()) {
            conditions << QStringLiteral("zd_key > $%1").arg(parameters.size() + 1);
            parameters << last->rowid;
        } else if (last) {
            conditions << QStringLiteral("(%1, zd_key) > ($%2, $%3)")
                              .arg(key)
                              .arg(parameters.size() + 1)
                              .arg(parameters.size() + 2);
            parameters << last->order << last->rowid;
        }
        parameters << qlonglong(stretch);
        const ServerResult rows = m_session->exec(
            QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4zd_key LIMIT $%5")
                .arg(select.join(QLatin1String(", ")), m_query.tableSql(),
                     conditions.isEmpty()
                         ? QString()
                         : QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND ")),
                     key.isEmpty() ? QString() : key + QStringLiteral(", "))
                .arg(parameters.size()),
            parameters);
        const std::vector<char> confirmed = confirmedRows(m_query, rows, extra);
        for (int row = 0; row < rows.rows(); ++row) {
            last = OrderedKey{rows.value(row, 0).toLongLong(),
                              key.isEmpty() ? QVariant() : rows.value(row, 1)};
            if (!key.isEmpty() && keyDisagrees(rows.value(row, 2), last->order)) {
                m_orderDisagrees = true;
                return std::nullopt;
            }
            if (confirmed[size_t(row)])
                keys.push_back(last->rowid);
        }
        if (rows.rows() < stretch)
            break;
    }
    return KeyPages(std::move(keys));
}

// The whole result: every candidate the server names, confirmed by the engine's LIKE on its
// values and put in order by the engine, whatever the server's order keys say.
KeyPages ServerRecordset::confirmedKeys() {
    const QStringList& tested = m_query.testedFields();
    // The order field once, read as a tested one when it is.
    QStringList select{QStringLiteral("zd_key")};
    for (const QString& field : tested)
        select << quoted(field);
    int orderAt = int(tested.indexOf(m_orderField)) + 1;
    if (!m_orderField.isEmpty() && orderAt == 0) {
        select << quoted(m_orderField);
        orderAt = int(select.size()) - 1;
    }
    const int extra = 1;
    const QString filter = m_query.filterSql(1);
    const ServerResult rows =
        m_session->exec(QStringLiteral("SELECT %1 FROM %2%3")
                            .arg(select.join(QLatin1String(", ")), m_query.tableSql(),
                                 filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter),
                        m_query.filterParameters());
    m_engineOrdered = true;
    const bool textOrder = m_query.order() && m_query.order()->Type == dbText;
    if (textOrder) {
        // Each run's rows are put in groups of their names beside its confirmation.
        std::vector<TextOrder> orders(size_t(runsFor(rows.rows())));
        inRuns(rows.rows(), int(orders.size()), [&](int begin, int end, int run) {
            confirmRows(m_query, rows, extra, begin, end, [&](int row) {
                orders[size_t(run)].add(rows.integer(row, 0), rows.text(row, orderAt));
            });
        });
        for (size_t run = 1; run < orders.size(); ++run)
            orders[0].merge(std::move(orders[run]));
        return KeyPages(orders[0].keys());
    }
    std::vector<std::pair<QVariant, qint64>> byValue;
    const std::vector<char> confirmed = confirmedRows(m_query, rows, extra);
    for (int row = 0; row < rows.rows(); ++row)
        if (confirmed[size_t(row)])
            byValue.emplace_back(m_orderField.isEmpty() ? QVariant() : rows.value(row, orderAt),
                                 rows.integer(row, 0));
    std::sort(byValue.begin(), byValue.end(), [](const auto& a, const auto& b) {
        const QByteArray keyA = serverOrderKey(a.first), keyB = serverOrderKey(b.first);
        return keyA != keyB ? keyA < keyB : a.second < b.second;
    });
    std::vector<qint64> keys;
    for (const auto& [order, key] : byValue)
        keys.push_back(key);
    return KeyPages(std::move(keys));
}

// Order keys that are not the engine's (written by another program, or by an engine whose
// ICU orders otherwise) are written again as the engine computes them, where the book may be
// written; the set itself is put in order by the engine either way, so a repair the server
// refuses costs the read nothing. A read repairs a bounded number in one statement and leaves
// the rest to later reads: a book full of foreign keys must not hold every reader past the
// statement bound. Each key is written only over the wrong one read, so a row another user
// changed meanwhile keeps the key its writer computed.
void ServerRecordset::repairOrder() {
    if (!m_query.table().updatable || m_orderField.isEmpty())
        return;
    constexpr int mostEachRead = 20000;
    const QString key = orderColumn(m_orderField);
    const ServerResult rows =
        m_session->exec(QStringLiteral("SELECT zd_key, %1, %2 FROM %3")
                            .arg(quoted(m_orderField), key, m_query.tableSql()));
    std::vector<qint64> keys;
    QStringList wrong, right;
    for (int row = 0; row < rows.rows() && keys.size() < size_t(mostEachRead); ++row) {
        const QVariant stored = rows.value(row, 2);
        if (!keyDisagrees(rows.value(row, 1), stored))
            continue;
        keys.push_back(rows.integer(row, 0));
        wrong << (stored.isValid() ? byteaElement(stored.toByteArray()) : QStringLiteral("NULL"));
        right << byteaElement(serverOrderKey(rows.value(row, 1)));
    }
    if (keys.empty())
        return;
    try {
        m_session->execAlone(
            QStringLiteral(
                "UPDATE %1 AS t SET %2 = fix.computed FROM unnest($1::bigint[], "
                "$2::bytea[], $3::bytea[]) AS fix(key, stale, computed) WHERE t.zd_key = "
                "fix.key AND t.%2 IS NOT DISTINCT FROM fix.stale")
                .arg(m_query.tableSql(), key),
            {keyList(keys), '{' + wrong.join(',') + '}', '{' + right.join(',') + '}'});
    } catch (const EngineError&) {
        if (m_session->isLost())
            throw; // the connection's loss is the user's to hear, not the repair's
    }
}

// After a key is read: a page whose order keys disagree with the engine's puts the whole
// set in the engine's order.
bool ServerRecordset::putInEngineOrder() {
    if (!m_orderDisagrees || m_engineOrdered)
        return false;
    repairOrder();
    m_cursor.keys() = confirmedKeys();
    return true;
}

// ---- the cursor

QString ServerRecordset::rowSql(const QString& condition) const {
    QStringList columns;
    for (const Field& field : m_query.columns())
        columns << quoted(field.Name);
    return QStringLiteral("SELECT %1, zd_version, zd_key FROM %2 WHERE %3")
        .arg(columns.join(QLatin1String(", ")), m_query.tableSql(), condition);
}

void ServerRecordset::keepVersionBefore(qint64 key) {
    forgetRolledBackVersions();
    m_versionsTransaction = m_session->transaction();
    if (m_versionsTransaction != 0 && !m_versionsBefore.contains(key))
        m_versionsBefore.insert(key, m_version);
}

// Once the transaction is over; when it was rolled back, the current row is again at the
// version it had before it.
void ServerRecordset::forgetRolledBackVersions() {
    if (m_versionsBefore.isEmpty() || m_session->transaction() == m_versionsTransaction)
        return;
    if (m_session->rolledBack(m_versionsTransaction) && m_cursor.onRow())
        m_version = m_versionsBefore.value(m_cursor.currentKey(), m_version);
    m_versionsBefore.clear();
}

bool ServerRecordset::readRow(qint64 key) {
    forgetRolledBackVersions();
    const ServerResult row = m_session->exec(rowSql(QStringLiteral("zd_key = $1")), {key});
    if (row.rows() == 0)
        return false;
    m_row.clear();
    const int fields = int(m_query.columns().size());
    for (int i = 0; i < fields; ++i)
        m_row << row.value(0, i);
    m_version = row.value(0, fields).toLongLong();
    return true;
}

// The keys of the window first, then their rows in one statement; rows gone meanwhile leave
// the set.
QList<QVariantList> ServerRecordset::readRows(int first, int count) {
    QList<QVariantList> rows;
    qsizetype position = std::max(first, 0);
    while (rows.size() < count && position < m_cursor.size()) {
        std::vector<qint64> keys;
        for (qsizetype at = position;
             qsizetype(keys.size()) < count - rows.size() && at < m_cursor.size(); ++at)
            if (const std::optional<qint64> key = m_cursor.keyAt(at))
                keys.push_back(*key);
        if (keys.empty())
            break;
        const ServerResult read =
            m_session->exec(rowSql(QStringLiteral("zd_key = ANY($1::bigint[])")), {keyList(keys)});
        const int fields = int(m_query.columns().size());
        QHash<qint64, QVariantList> byKey;
        for (int row = 0; row < read.rows(); ++row) {
            QVariantList values;
            for (int i = 0; i < fields; ++i)
                values << read.value(row, i);
            byKey.insert(read.value(row, fields + 1).toLongLong(), values);
        }
        for (const qint64 key : keys) {
            if (const auto found = byKey.constFind(key); found != byKey.constEnd()) {
                rows << *found;
                ++position;
            } else {
                m_cursor.erase(position); // deleted elsewhere: the set shrinks by it
            }
        }
    }
    return rows;
}

// A set read by pages counts the rows before the key in the order.
std::optional<qsizetype> ServerRecordset::placeInOrder(qint64 key) {
    if (m_engineOrdered || m_orderField.isEmpty())
        return std::nullopt;
    QVariantList parameters = m_query.filterParameters();
    const QString filter = m_query.filterSql(1);
    const int at = int(parameters.size()) + 1;
    parameters << key << m_lastKey;
    const ServerResult before = m_session->exec(
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2zd_key <= $%3 AND (%4, zd_key) < "
                       "((SELECT %4 FROM %1 WHERE zd_key = $%5), $%5)")
            .arg(m_query.tableSql(),
                 filter.isEmpty() ? QString() : filter + QStringLiteral(" AND "))
            .arg(at + 1)
            .arg(orderColumn(m_orderField))
            .arg(at),
        parameters);
    return qsizetype(before.value(0, 0).toLongLong());
}

// ---- values and edits

int ServerRecordset::columnOf(const QString& field) const {
    const QList<Field>& columns = m_query.columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].Name == field)
            return i;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].Name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    fail(Err::ItemNotFound,
         QStringLiteral("Item not found in this collection: there is no field '%1'.").arg(field));
}

void ServerRecordset::insertPending() {
    const ServerTable& table = m_query.table();
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_query.columns().size(); ++i) {
        const Field& field = m_query.columns()[i];
        // Every ordered field gets its key, Null's too, so that no row is missing from pages.
        if (const ServerWrittenField written(table, field); m_changed[i] || written.ordered()) {
            columns << written.columns();
            written.addValues(m_pending[i], values);
        }
    }
    QStringList placeholders;
    for (int i = 1; i <= values.size(); ++i)
        placeholders << QStringLiteral("$%1").arg(i);
    const QString sql = columns.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING zd_key")
                                  .arg(m_query.tableSql())
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING zd_key")
                                  .arg(m_query.tableSql(), columns.join(QLatin1String(", ")),
                                       placeholders.join(QLatin1String(", ")));
    qint64 key = 0;
    try {
        key = m_session->execAlone(sql, values).value(0, 0).toLongLong();
    } catch (const EngineError& e) {
        // Saved again after an insert of its own that got no answer, the entry may be there
        // already: a duplicate of a row holding every value of this one is that insert, done.
        const int number = e.record().Number;
        const bool unanswered = std::exchange(m_insertUnanswered, number == Err::DiskIO);
        const std::optional<qint64> saved =
            unanswered && number == Err::DuplicateKey && !m_session->inTransaction()
                ? rowHoldingPending()
                : std::nullopt;
        if (!saved)
            throw;
        key = *saved;
    }
    m_insertUnanswered = false;
    m_cursor.append(key);
}

std::optional<qint64> ServerRecordset::rowHoldingPending() {
    QStringList conditions;
    QVariantList values;
    for (int i = 0; i < m_query.columns().size(); ++i) {
        const Field& field = m_query.columns()[i];
        if (field.Attributes & dbAutoIncrField)
            continue;
        values << m_pending[i];
        conditions << QStringLiteral("%1 IS NOT DISTINCT FROM $%2")
                          .arg(quoted(field.Name))
                          .arg(values.size());
    }
    const ServerResult row =
        m_session->exec(QStringLiteral("SELECT zd_key FROM %1 WHERE %2 LIMIT 1")
                            .arg(m_query.tableSql(), conditions.join(QLatin1String(" AND "))),
                        values);
    if (row.rows() == 0)
        return std::nullopt;
    return row.value(0, 0).toLongLong();
}

// The write applies only to the row as it was read: another user's save since then raised
// its version, and this one changes nothing.
void ServerRecordset::updatePending() {
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_query.columns().size(); ++i)
        if (m_changed[i]) {
            const ServerWrittenField written(m_query.table(), m_query.columns()[i]);
            columns << written.columns();
            written.addValues(m_pending[i], values);
        }
    if (columns.isEmpty())
        return;
    QStringList assignments;
    for (int i = 0; i < columns.size(); ++i)
        assignments << QStringLiteral("%1 = $%2").arg(columns[i]).arg(i + 1);
    forgetRolledBackVersions();
    const qint64 key = m_cursor.currentKey();
    values << key << m_version;
    std::optional<ServerResult> updated;
    try {
        updated.emplace(m_session->execAlone(
            QStringLiteral("UPDATE %1 SET %2, zd_version = zd_version + 1 WHERE zd_key = $%3 AND "
                           "zd_version = $%4")
                .arg(m_query.tableSql(), assignments.join(QLatin1String(", ")))
                .arg(values.size() - 1)
                .arg(values.size()),
            values));
    } catch (const EngineError& e) {
        m_updateUnanswered = e.record().Number == Err::DiskIO ? std::optional(key) : std::nullopt;
        throw;
    }
    // Only a save again after one that got no answer may find itself done: another user's save
    // of the same values since the row was read is still a change this edit did not see.
    const bool unanswered = std::exchange(m_updateUnanswered, std::nullopt) == key;
    if (updated->affectedRows() == 0 && !(unanswered && holdsPending()))
        failStale(QCoreApplication::translate("engine", "the changes to it were not saved"));
    keepVersionBefore(key);
}

// Whether the row already reads as the edit would make it: then the edit was saved before,
// its answer lost with a connection the server dropped, and it is not another user's change.
bool ServerRecordset::holdsPending() {
    if (!readRow(m_cursor.currentKey()))
        return false;
    for (int i = 0; i < m_query.columns().size(); ++i)
        if (m_changed[i] && m_row[i] != m_pending[i])
            return false;
    return true;
}

// After a write that changed nothing: the row went, or another user saved it since it was
// read (it is read again, and the description says what it holds now).
void ServerRecordset::failStale(const QString& what) {
    if (!readRow(m_cursor.currentKey()))
        fail(Err::RecordGone,
             QCoreApplication::translate("engine", "The entry was deleted by another user, so %1.")
                 .arg(what));
    QStringList now;
    for (int i = 0; i < m_query.columns().size(); ++i) {
        const Field& field = m_query.columns()[i];
        if (!(field.Attributes & dbAutoIncrField) && m_row[i].isValid())
            now << QStringLiteral("%1: %2").arg(field.Name, m_row[i].toString());
    }
    fail(Err::RecordChanged,
         QCoreApplication::translate(
             "engine", "The entry was changed by another user after it was shown, so %1.")
                 .arg(what) +
             ' ' +
             QCoreApplication::translate("engine", "It now reads: %1.")
                 .arg(now.join(QLatin1String("; "))));
}

void ServerRecordset::Delete() {
    m_cursor.requireRow();
    m_mode = EditState::None;
    forgetRolledBackVersions();
    const ServerResult removed =
        m_session->execAlone(QStringLiteral("DELETE FROM %1 WHERE zd_key = $1 AND zd_version = $2")
                                 .arg(m_query.tableSql()),
                             {m_cursor.currentKey(), m_version});
    if (removed.affectedRows() == 0)
        failStale(QCoreApplication::translate("engine", "it was not deleted"));
    m_cursor.removeCurrent();
}

// ---- the factories

std::unique_ptr<Recordset> makeServerRecordset(std::shared_ptr<ServerSession> session,
                                               const ServerTableLookup& tables,
                                               const QString& sql) {
    const Translation query = translate(sql);
    return std::make_unique<ServerRecordset>(std::move(session),
                                             ServerQuery(tables(query.table), query, {}), 0);
}

std::unique_ptr<QueryDef> makeServerQueryDef(std::shared_ptr<ServerSession> session,
                                             ServerTableLookup tables, const QString& name,
                                             const QString& sql) {
    return std::make_unique<StoredQuery>(
        name, sql,
        [session = std::move(session), tables = std::move(tables)](
            const Translation& query, const QHash<QString, QVariant>& values,
            qsizetype firstRows) -> std::unique_ptr<Recordset> {
            return std::make_unique<ServerRecordset>(
                session, ServerQuery(tables(query.table), query, values), firstRows);
        });
}

} // namespace engine
