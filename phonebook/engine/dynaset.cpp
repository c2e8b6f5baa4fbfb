// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "dynaset.h"
#include <QCoreApplication>

#include "catalog.h"
#include "connection.h"
#include "failure.h"

namespace engine {

void requireDynaset(int type) {
    if (type != dbOpenDynaset)
        fail(Err::InvalidArgument,
             QStringLiteral("The engine opens record sets of type %1 (dynaset) only, not %2.")
                 .arg(dbOpenDynaset)
                 .arg(type));
}

namespace {

const QString rowKeyParameter = QStringLiteral("zd_rowkey");

[[noreturn]] void failNoCurrentRow() {
    fail(Err::NoCurrentRecord, QStringLiteral("No current record."));
}

qsizetype characterCount(const QString& text) {
    return text.size() -
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

} // namespace

Dynaset::Dynaset(std::shared_ptr<Connection> connection, Translation query,
                 QHash<QString, QVariant> parameters)
    : m_connection(std::move(connection)), m_query(std::move(query)),
      m_parameters(std::move(parameters)) {
    const QString table = quoteIdentifier(m_query.table);
    m_connection->ensureCurrentCollation();
    // A condition on a text reads every row anyway. When the order's index holds the fields
    // the condition reads, walking it tests each row there and sorts nothing; otherwise every
    // row would be fetched from the table through the index, and reading the table in storage
    // order and sorting what matched is faster: the "+" keeps SQLite off the index (the
    // collation stays the column's). The rowid breaks ties, so rows that sort alike keep one
    // order on every run.
    const bool walkIndex = m_query.where.isEmpty() || orderIndexCovers(*m_connection, m_query);
    QStringList order;
    for (const QString& term : std::as_const(m_query.orderTerms))
        order << (walkIndex ? term : '+' + term);
    order << table + QStringLiteral(".rowid");
    m_keySql =
        QStringLiteral("SELECT %1.rowid FROM %1%2 ORDER BY %3")
            .arg(table,
                 m_query.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_query.where,
                 order.join(", "));
    m_rowSql = QStringLiteral("SELECT %1 FROM %2 WHERE %2.rowid = :%3")
                   .arg(m_query.selectList, table, rowKeyParameter);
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
}

void Dynaset::bindParameters(Statement& statement) const {
    for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it)
        statement.bindNamed(it.key(), it.value());
}

void Dynaset::loadKeys() {
    m_keys.clear();
    Statement keys = m_connection->prepareQuery(m_keySql);
    bindParameters(keys);
    while (keys.next())
        m_keys.push_back(keys.integer(0));
}

void Dynaset::Requery() {
    m_mode = EditState::None;
    m_onDeleted = false;
    // Before the keys are read: a read that fails part way leaves no row current.
    m_position = -1;
    m_row.clear();
    loadKeys();
    if (!m_keys.empty())
        settle(0, 1);
}

bool Dynaset::onRow() const {
    return !m_onDeleted && m_position >= 0 && m_position < qsizetype(m_keys.size());
}

bool Dynaset::Bof() const {
    return !m_onDeleted && (m_keys.empty() || m_position < 0);
}

bool Dynaset::Eof() const {
    return !m_onDeleted && (m_keys.empty() || m_position >= qsizetype(m_keys.size()));
}

void Dynaset::requireRow() const {
    if (!onRow())
        failNoCurrentRow();
}

bool Dynaset::readRow(qint64 key) {
    Statement row = m_connection->prepareQuery(m_rowSql);
    bindParameters(row);
    row.bindNamed(rowKeyParameter, key);
    if (!row.next())
        return false;
    m_row.clear();
    for (int i = 0; i < row.columnCount(); ++i)
        m_row << row.value(i);
    return true;
}

// Makes the row at `position` current; a row that is gone is dropped from the set and the
// next one in `direction` is taken instead.
void Dynaset::settle(qsizetype position, int direction) {
    m_mode = EditState::None;
    while (position >= 0 && position < qsizetype(m_keys.size())) {
        // A read that fails leaves the set where it was, a deleted row still deleted.
        if (readRow(m_keys[size_t(position)])) {
            m_onDeleted = false;
            m_position = position;
            return;
        }
        m_keys.erase(m_keys.begin() + position);
        // The current row keeps its key; if it is the row that is gone, it is a deleted row.
        if (position < m_position) {
            --m_position;
        } else if (position == m_position && !m_onDeleted) {
            m_onDeleted = true;
            m_row.clear();
        }
        if (direction < 0)
            --position;
    }
    m_onDeleted = false;
    m_row.clear();
    m_position = position < 0 ? -1 : qsizetype(m_keys.size());
}

void Dynaset::MoveFirst() {
    if (m_keys.empty())
        failNoCurrentRow();
    settle(0, 1);
}

void Dynaset::MoveLast() {
    if (m_keys.empty())
        failNoCurrentRow();
    settle(qsizetype(m_keys.size()) - 1, -1);
}

void Dynaset::MoveNext() {
    if (Eof())
        failNoCurrentRow();
    settle(m_onDeleted ? m_position : m_position + 1, 1);
}

void Dynaset::MovePrevious() {
    if (Bof())
        failNoCurrentRow();
    settle(m_position - 1, -1);
}

int Dynaset::columnOf(const QString& field) const {
    const auto it = m_columnByName.constFind(field.toLower());
    if (it == m_columnByName.constEnd())
        fail(Err::ItemNotFound,
             QStringLiteral("Item not found in this collection: there is no field '%1'.")
                 .arg(field));
    return *it;
}

QVariant Dynaset::Value(const QString& field) const {
    const int column = columnOf(field);
    if (m_mode != EditState::None)
        return m_pending[column];
    requireRow();
    return m_row[column];
}

void Dynaset::Edit() {
    requireRow();
    m_pending = m_row;
    m_changed = QList<bool>(m_columns.size(), false);
    m_mode = EditState::Edit;
}

void Dynaset::AddNew() {
    m_pending = QVariantList(m_columns.size());
    m_changed = QList<bool>(m_columns.size(), false);
    m_mode = EditState::Add;
}

void Dynaset::SetValue(const QString& field, const QVariant& value) {
    const int column = columnOf(field);
    if (m_mode == EditState::None)
        fail(Err::NotEditing,
             QStringLiteral("The field '%1' can be set only after Edit or AddNew.").arg(field));
    const std::optional<Field>& target = m_columns[column].field;
    if (!target || (target->Attributes & dbAutoIncrField))
        fail(Err::NotUpdatable, QStringLiteral("The field '%1' cannot be updated.").arg(field));
    QVariant stored;
    if (value.isValid() && !value.isNull()) {
        if (target->Type == dbText) {
            stored = value.toString();
        } else {
            bool isNumber = false;
            stored = QVariant::fromValue<qlonglong>(value.toLongLong(&isNumber));
            if (!isNumber)
                fail(Err::TypeMismatch, QStringLiteral("'%1' is not a number for the field '%2'.")
                                            .arg(value.toString(), field));
        }
    }
    m_pending[column] = stored;
    m_changed[column] = true;
}

void Dynaset::checkRules(int column) const {
    const std::optional<Field>& field = m_columns[column].field;
    if (!field || (field->Attributes & dbAutoIncrField))
        return;
    const QString name = m_query.table + '.' + field->Name;
    const QVariant& value = m_pending[column];
    if (!value.isValid()) {
        if (field->Required)
            failRequired(name);
        return;
    }
    if (field->Type != dbText)
        return;
    const QString text = value.toString();
    if (text.isEmpty() && !field->AllowZeroLength)
        failZeroLength(name);
    if (characterCount(text) > field->Size)
        failTooLong(name);
}

void Dynaset::insertPending() {
    QStringList columns, values;
    QList<int> written;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_changed[i])
            continue;
        columns << quoteIdentifier(m_columns[i].field->Name);
        values << QStringLiteral("?%1").arg(written.size() + 1);
        written << i;
    }
    const QString table = quoteIdentifier(m_query.table);
    Statement insert = m_connection->prepare(
        written.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.join(", "), values.join(", ")));
    for (int i = 0; i < written.size(); ++i)
        insert.bind(i + 1, m_pending[written[i]]);
    insert.run();
    // The new row joins the end of the set; the current row stays current (and Eof stays
    // Eof).
    const bool atEof = m_position >= qsizetype(m_keys.size());
    m_keys.push_back(m_connection->lastInsertRowId());
    if (atEof)
        m_position = qsizetype(m_keys.size());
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
        m_connection->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                  .arg(quoteIdentifier(m_query.table), assignments.join(", "))
                                  .arg(written.size() + 1));
    for (int i = 0; i < written.size(); ++i)
        update.bind(i + 1, m_pending[written[i]]);
    update.bind(int(written.size()) + 1,
                QVariant::fromValue<qlonglong>(m_keys[size_t(m_position)]));
    update.run();
}

void Dynaset::Update() {
    if (m_mode == EditState::None)
        fail(Err::NotEditing, QStringLiteral("Update without AddNew or Edit."));
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_mode == EditState::Add || m_changed[i])
            checkRules(i);
    if (m_mode == EditState::Add) {
        insertPending();
        m_mode = EditState::None;
        return;
    }
    requireRow();
    updatePending();
    // A row that another process deleted meanwhile took no change: nothing was saved.
    if (!readRow(m_keys[size_t(m_position)]))
        fail(Err::RecordGone,
             QCoreApplication::translate("engine", "The entry was deleted by another user, so the "
                                                   "changes to it were not saved."));
    m_mode = EditState::None;
}

void Dynaset::CancelUpdate() {
    m_mode = EditState::None;
}

void Dynaset::Delete() {
    requireRow();
    m_mode = EditState::None;
    Statement remove = m_connection->prepare(
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoteIdentifier(m_query.table)));
    remove.bind(1, QVariant::fromValue<qlonglong>(m_keys[size_t(m_position)]));
    remove.run();
    m_keys.erase(m_keys.begin() + m_position);
    m_row.clear();
    m_onDeleted = true;
}

} // namespace engine
