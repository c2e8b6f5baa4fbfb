// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "constants.h"
#include "dialect.h"
#include "field.h"
#include "keyedrecordset.h"
#include "planner.h"

#include <QHash>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection;

// A dynaset: the cursor over the query's keys (rowids) in its order, which the planner finds
// (planner.h), and the current row read by its key when it becomes current, with the edit
// buffer. A row deleted meanwhile by another process is skipped.
class Dynaset final : public KeyedRecordset {
public:
    // With `firstRows`, only the start of the result (QueryDef::openFirstRows).
    Dynaset(std::shared_ptr<Connection> connection, Translation query,
            QHash<QString, QVariant> parameters, qsizetype firstRows = 0);

    QList<QVariantList> readRows(int first, int count) override;
    QStringList FieldNames() const override { return m_fieldNames; }
    void Delete() override;
    void Requery() override;

private:
    struct Column {
        QString name;
        std::optional<Field> field; // the table's field it shows; none for a computed column
    };

    bool readRow(qint64 key) override;
    int columnOf(const QString& field) const override;
    const Field* fieldOf(int column) const override;
    int columnCount() const override { return int(m_columns.size()); }
    std::optional<qsizetype> placeInOrder(qint64 key) override;
    void insertPending() override;
    void updatePending() override;
    [[noreturn]] void failStale(const QString& what) override;

    void describeColumns();
    void bindParameters(class Statement& statement) const;
    bool readValues(qint64 key, QVariantList& values);
    void writeIndexed(const std::function<void()>& write);
    QString asReadCondition(int first) const;
    void bindAsRead(class Statement& statement, int first, qint64 key) const;
    void writeAsRead(class Statement& write, qint64 key, const QString& what);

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

    QHash<QList<int>, QString> m_insertSql; // by the columns an insert sets
};

} // namespace engine
