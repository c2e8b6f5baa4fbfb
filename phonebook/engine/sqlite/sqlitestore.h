// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "readingspause.h"
#include "store.h"

namespace engine {

class Connection;

// A phone book that is one SQLite file, through one Connection.
class SqliteStore final : public Store {
public:
    // A new file; 3204 if the name exists already.
    static std::unique_ptr<SqliteStore> create(const QString& name, const QString& locale);
    static std::unique_ptr<SqliteStore> open(const QString& name, bool exclusive, bool readOnly);
    // Deletes the file and its journal; a name that names no file is no failure.
    static void drop(const QString& name);

    void close() override;
    const QString& name() const override;
    bool updatable() const override;

    QList<TableInfo> tableDefs() override;
    void checkStructure() override;
    void appendTable(const TableDef& table) override;
    void appendIndex(const TableDef& table, const Index& index) override;

    void createQueryDef(const QString& name, const QString& sql) override;
    std::unique_ptr<QueryDef> queryDef(const QString& name) override;
    std::unique_ptr<QueryDef> temporaryQueryDef(const QString& sql) override;
    std::unique_ptr<Recordset> openRecordset(const QString& sql) override;

    void updateSearchIndex(const std::function<void(qint64, qint64)>& progress) override;

    void beginTrans() override;
    void commitTrans() override;
    void rollback() override;

    std::optional<ServerConnection> serverConnection() const override { return std::nullopt; }
    // Another program's writes show on the file itself, which its readers watch.
    void followChanges(std::function<void()>) override {}

private:
    explicit SqliteStore(std::shared_ptr<Connection> connection);
    // A change of the file's structure, in the file at once and whole or not at all.
    void change(const std::function<void(Connection&)>& work);

    std::shared_ptr<Connection> m_connection;
    std::optional<ReadingsPause> m_transactionPause; // from beginTrans to its end
};

} // namespace engine
