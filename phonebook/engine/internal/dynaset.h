// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "constants.h"
#include "dialect.h"
#include "field.h"
#include "recordset.h"

#include <QHash>
#include <memory>
#include <vector>

namespace engine {

class Connection;

// A dynaset: the query's keys (rowids) in its order, and the current row read by its key
// when it becomes current. A row deleted meanwhile by another process is skipped.
class Dynaset final : public Recordset {
public:
    Dynaset(std::shared_ptr<Connection> connection, Translation query,
            QHash<QString, QVariant> parameters);

    int RecordCount() const override { return int(m_keys.size()); }
    bool Bof() const override;
    bool Eof() const override;
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;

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
    void loadKeys();
    void bindParameters(class Statement& statement) const;
    bool onRow() const;
    void requireRow() const;
    int columnOf(const QString& field) const;
    bool readRow(qint64 key);
    void settle(qsizetype position, int direction);
    void checkRules(int column) const;
    void insertPending();
    void updatePending();

    std::shared_ptr<Connection> m_connection;
    Translation m_query;
    QHash<QString, QVariant> m_parameters;
    QString m_keySql;
    QString m_rowSql;
    QList<Column> m_columns;
    QStringList m_fieldNames;
    QHash<QString, int> m_columnByName; // lower-case name

    std::vector<qint64> m_keys;
    qsizetype m_position = -1; // -1: Bof; size: Eof
    bool m_onDeleted = false;  // the current row was deleted; a move finds the next one
    QVariantList m_row;

    EditState m_mode = EditState::None;
    QVariantList m_pending;
    QList<bool> m_changed;
};

// Every record set of the engine is a dynaset; 3001 for another type.
void requireDynaset(int type);

} // namespace engine
