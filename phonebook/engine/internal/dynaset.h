// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "constants.h"
#include "dialect.h"
#include "field.h"
#include "keycursor.h"
#include "planner.h"
#include "recordset.h"

#include <QHash>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection;

// A dynaset: the cursor over the query's keys (rowids) in its order, which the planner finds
// (planner.h), and the current row read by its key when it becomes current, with the edit
// buffer. A row deleted meanwhile by another process is skipped.
class Dynaset final : public Recordset {
public:
    // With `firstRows`, only the start of the result (QueryDef::openFirstRows).
    Dynaset(std::shared_ptr<Connection> connection, Translation query,
            QHash<QString, QVariant> parameters, qsizetype firstRows = 0);

    int RecordCount() const override { return int(m_cursor.size()); }
    int absolutePosition() const override;
    void moveTo(int position) override;
    QList<QVariantList> readRows(int first, int count) override;
    bool Bof() const override;
    bool Eof() const override;
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;
    QByteArray Bookmark() const override;
    void setBookmark(const QByteArray& bookmark) override;
    int moveToBookmark(const QByteArray& bookmark) override;

    QStringList FieldNames() const override { return m_fieldNames; }
    QVariant Value(const QString& field) const override;

    void Edit() override;
    void AddNew() override;
    void SetValue(const QString& field, const QVariant& value) override;
    void Update() override;
    void CancelUpdate() override;
    EditState EditMode() const override { return m_mode; }

    void Delete() override;
    void Requery() override;

private:
    struct Column {
        QString name;
        std::optional<Field> field; // the table's field it shows; none for a computed column
    };

    void describeColumns();
    void bindParameters(class Statement& statement) const;
    int columnOf(const QString& field) const;
    bool readRow(qint64 key);
    bool readValues(qint64 key, QVariantList& values);
    void writeIndexed(const std::function<void()>& write);
    void insertPending();
    void updatePending();
    QString asReadCondition(int first) const;
    void bindAsRead(class Statement& statement, int first, qint64 key) const;
    void writeAsRead(class Statement& write, qint64 key, const QString& what);
    [[noreturn]] void failStale(const QString& what);

    std::shared_ptr<Connection> m_connection;
    Translation m_query;
    QHash<QString, QVariant> m_parameters;
    QString m_rowSql;
    Planner m_planner; // after the query and its parameters, which it reads
    QList<Column> m_columns;
    QStringList m_fieldNames;
    QHash<QString, int> m_columnByName; // lower-case name
    // The same by each column's own spelling, which callers mostly use: no lower-casing.
    QHash<QString, int> m_columnBySpelling;

    QVariantList m_row;
    KeyCursor m_cursor; // reads m_row

    EditState m_mode = EditState::None;
    QVariantList m_pending;
    QList<bool> m_changed;
    QHash<QList<int>, QString> m_insertSql; // by the columns an insert sets
};

// Every record set of the engine is a dynaset; 3001 for another type.
void requireDynaset(int type);

} // namespace engine
