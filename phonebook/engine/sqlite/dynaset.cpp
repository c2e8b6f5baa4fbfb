// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "dynaset.h"

#include "catalog.h"
#include "connection.h"
#include "failure.h"
#include "ordermap.h"
#include "readingspause.h"
#include "searchindex.h"
#include "tableshape.h"

#include <QCoreApplication>
#include <algorithm>

namespace engine {

namespace {

const QString rowKeyParameter = QStringLiteral("zd_rowkey");

// Every statement of a dynaset reaches a row by "rowid": the table must name the row key.
std::shared_ptr<Connection> checkedConnection(std::shared_ptr<Connection> connection,
                                              const Translation& query) {
    connection->ensureCurrentCollation();
    requireRowKey(*connection, query.table);
    return connection;
}

} // namespace

Dynaset::Dynaset(std::shared_ptr<Connection> connection, Translation query,
                 QHash<QString, QVariant> parameters, qsizetype firstRows)
    : KeyedRecordset(query.table), m_connection(checkedConnection(std::move(connection), query)),
      m_query(std::move(query)), m_parameters(std::move(parameters)),
      m_rowSql(QStringLiteral("SELECT %1 FROM %2 WHERE %2.rowid = :%3")
                   .arg(m_query.selectList, quoteIdentifier(m_query.table), rowKeyParameter)),
      m_planner(*m_connection, m_query, m_parameters, firstRows) {
    describeColumns();
    Requery();
}

void Dynaset::describeColumns() {
    const QList<Field> fields = storedFields(*m_connection, m_query.table);
    Statement row = m_connection->prepareQuery(m_rowSql);
    for (int i = 0; i < row.columnCount(); ++i) {
        Column column{row.columnName(i), std::nullopt};
        for (const Field& field : fields)
            if (field.Name.compare(column.name, Qt::CaseInsensitive) == 0)
                column.field = field;
        m_columnByName.insert(column.name.toLower(), i);
        m_fieldNames << column.name;
        m_columns << column;
    }
    for (const Column& column : std::as_const(m_columns))
        m_columnBySpelling.insert(column.name, m_columnByName.value(column.name.toLower()));
}

void Dynaset::bindParameters(Statement& statement) const {
    for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it)
        statement.bindNamed(it.key(), it.value());
}

void Dynaset::Requery() {
    m_mode = EditState::None;
    m_cursor.reset([this] { return m_planner.keys(); });
    m_connection->mapPages();
    // The first search of a large book finds its order read meanwhile; started once the first
    // row is read, which a book not yet in the system's cache would otherwise wait for.
    if (m_query.where.isEmpty() && m_cursor.size() >= orderMapAheadRows)
        readOrderMapAhead(*m_connection, m_query);
}

bool Dynaset::readValues(qint64 key, QVariantList& values) {
    Statement row = m_connection->prepareQuery(m_rowSql);
    bindParameters(row);
    row.bindNamed(rowKeyParameter, key);
    if (!row.next())
        return false;
    values.clear();
    for (int i = 0; i < row.columnCount(); ++i)
        values << row.value(i);
    return true;
}

bool Dynaset::readRow(qint64 key) {
    return readValues(key, m_row);
}

QList<QVariantList> Dynaset::readRows(int first, int count) {
    QList<QVariantList> rows;
    for (qsizetype position = std::max(first, 0);
         rows.size() < count && position < m_cursor.size();) {
        const std::optional<qint64> key = m_cursor.keyAt(position);
        QVariantList values;
        if (key && readValues(*key, values)) {
            rows.append(values);
            ++position;
        } else if (key) { // deleted elsewhere: the set shrinks by it
            m_cursor.erase(position);
        }
    }
    return rows;
}

// A set read a page at a time counts the keys before it in the order.
std::optional<qsizetype> Dynaset::placeInOrder(qint64 key) {
    return m_planner.placeInOrder(key);
}

int Dynaset::columnOf(const QString& field) const {
    if (const auto spelled = m_columnBySpelling.constFind(field);
        spelled != m_columnBySpelling.constEnd())
        return *spelled;
    const auto it = m_columnByName.constFind(field.toLower());
    if (it == m_columnByName.constEnd())
        fail(Err::ItemNotFound,
             QStringLiteral("Item not found in this collection: there is no field '%1'.")
                 .arg(field));
    return *it;
}

const Field* Dynaset::fieldOf(int column) const {
    const std::optional<Field>& field = m_columns[column].field;
    return field ? &*field : nullptr;
}

// A write of a row with its index upkeep, committed whole or not at all. Inside a transaction
// of the caller (a bulk load) it takes no savepoint, which would copy every page each row
// touches: the row's own statement is atomic, and an upkeep that fails after it marks the
// index stale.
void Dynaset::writeIndexed(const std::function<void()>& write) {
    if (m_connection->inTransaction()) {
        write(); // the caller's transaction paused the readings (Database::BeginTrans)
        return;
    }
    const ReadingsPause pause(*m_connection);
    m_connection->atomically(write);
}

void Dynaset::insertPending() {
    QList<int> written;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_changed[i])
            written << i;
    // A bulk load sets the same fields row after row: the text is made once for them.
    QString& sql = m_insertSql[written];
    if (sql.isEmpty()) {
        QStringList columns, values;
        for (const int i : std::as_const(written)) {
            columns << quoteIdentifier(m_columns[i].field->Name);
            values << QStringLiteral("?%1").arg(columns.size());
        }
        const QString table = quoteIdentifier(m_query.table);
        sql = written.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, columns.join(", "), values.join(", "));
    }
    // Each text is made UTF-8 once, for the row and for the search index's entry of it, and
    // kept until the row is written.
    WrittenTexts texts;
    texts.reserve(written.size());
    Statement insert = m_connection->prepare(sql);
    for (int i = 0; i < written.size(); ++i) {
        const QVariant& value = m_pending[written[i]];
        if (m_columns[written[i]].field->Type != dbText) {
            insert.bind(i + 1, value);
            continue;
        }
        texts.append({m_columns[written[i]].field->Name, value.toString().toUtf8()});
        if (value.isNull())
            insert.bind(i + 1, value);
        else
            insert.bindKeptUtf8(i + 1, texts.last().second);
    }
    qint64 key = 0;
    writeIndexed([&] {
        insert.run();
        key = m_connection->lastInsertRowId();
        reindexRow(*m_connection, m_query.table, key, {},
                   writtenRow(*m_connection, m_query.table, texts));
        keepOrderMap(*m_connection, m_query.table, key);
    });
    if (m_connection->inTransaction()) // the caller's
        m_connection->derived().deferredOrder().rowAdded(*m_connection, m_query.table);
    // The new row joins the end of the set; the current row stays current (and Eof stays
    // Eof).
    m_cursor.append(key);
}

// The standard optimistic check: a write applies only to the row as the set read it, so a row
// that another program changed, or replaced with other content under the same key, takes
// none of it. Bound by bindAsRead from parameter `first` on.
QString Dynaset::asReadCondition(int first) const {
    QStringList terms{
        QStringLiteral("%1.rowid = ?%2").arg(quoteIdentifier(m_query.table)).arg(first)};
    int parameter = first;
    for (const Column& column : m_columns)
        if (column.field)
            terms << QStringLiteral("%1 IS ?%2")
                         .arg(quoteIdentifier(column.field->Name))
                         .arg(++parameter);
    return terms.join(QStringLiteral(" AND "));
}

void Dynaset::bindAsRead(Statement& statement, int first, qint64 key) const {
    statement.bind(first, QVariant::fromValue<qlonglong>(key));
    int parameter = first;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field)
            statement.bind(++parameter, m_row[i]);
}

// Runs an edit or a delete bound by bindAsRead, with the index kept in step; a write that
// finds the row no longer as it was read changes nothing and fails, saying `what` happened to
// the user's write.
void Dynaset::writeAsRead(Statement& write, qint64 key, const QString& what) {
    bool stale = false;
    writeIndexed([&] {
        const IndexedRow before = indexedRow(*m_connection, m_query.table, key);
        write.run();
        stale = m_connection->changes() == 0;
        if (!stale) {
            reindexRow(*m_connection, m_query.table, key, before);
            keepOrderMap(*m_connection, m_query.table, key);
        }
    });
    if (stale)
        failStale(what);
}

// After a write that changed nothing: the row went, or it is no longer as it was read (it is
// read again, so that the user sees it as it is now).
void Dynaset::failStale(const QString& what) {
    if (!readRow(m_cursor.currentKey()))
        fail(Err::RecordGone,
             QCoreApplication::translate("engine", "The entry was deleted by another user, so %1.")
                 .arg(what));
    fail(Err::RecordChanged,
         QCoreApplication::translate(
             "engine", "The entry was changed by another user after it was shown, so %1.")
             .arg(what));
}

void Dynaset::updatePending() {
    QStringList assignments;
    QList<int> written;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_changed[i])
            continue;
        assignments << QStringLiteral("%1 = ?%2")
                           .arg(quoteIdentifier(m_columns[i].field->Name))
                           .arg(written.size() + 1);
        written << i;
    }
    if (written.isEmpty())
        return;
    Statement update =
        m_connection->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                  .arg(quoteIdentifier(m_query.table), assignments.join(", "),
                                       asReadCondition(int(written.size()) + 1)));
    for (int i = 0; i < written.size(); ++i)
        update.bind(i + 1, m_pending[written[i]]);
    const qint64 key = m_cursor.currentKey();
    bindAsRead(update, int(written.size()) + 1, key);
    writeAsRead(update, key,
                QCoreApplication::translate("engine", "the changes to it were not saved"));
}

void Dynaset::Delete() {
    m_cursor.requireRow();
    m_mode = EditState::None;
    Statement remove =
        m_connection->prepare(QStringLiteral("DELETE FROM %1 WHERE %2")
                                  .arg(quoteIdentifier(m_query.table), asReadCondition(1)));
    const qint64 key = m_cursor.currentKey();
    bindAsRead(remove, 1, key);
    writeAsRead(remove, key, QCoreApplication::translate("engine", "it was not deleted"));
    m_cursor.removeCurrent();
}

} // namespace engine
