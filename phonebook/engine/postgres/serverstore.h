// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "serversession.h"
#include "servertable.h"
#include "store.h"

namespace engine {

// A phone book that is one schema of a database on a PostgreSQL server (serverschema.h).
// Several users share it; every Update and Delete is its own transaction unless BeginTrans
// opened one.
class ServerStore final : public Store {
public:
    // A new schema in an existing database; 3204 if it exists already.
    static std::unique_ptr<ServerStore> create(const QString& name);
    static std::unique_ptr<ServerStore> open(const QString& name, bool readOnly);
    // Drops the book's schema with everything in it; a schema that is not there is no failure.
    static void drop(const QString& name);

    void close() override;
    const QString& name() const override { return m_name; }
    bool updatable() const override;

    QList<TableInfo> tableDefs() override;
    void checkStructure() override {} // the server keeps its own pages whole
    void appendTable(const TableDef& table) override;
    void appendIndex(const TableDef& table, const Index& index) override;

    void createQueryDef(const QString& name, const QString& sql) override;
    std::unique_ptr<QueryDef> queryDef(const QString& name) override;
    std::unique_ptr<QueryDef> temporaryQueryDef(const QString& sql) override;
    std::unique_ptr<Recordset> openRecordset(const QString& sql) override;

    // The server's indexes are kept by the server with every write.
    void updateSearchIndex(const std::function<void(qint64, qint64)>&) override {}

    // In a transaction, the rows go in one COPY (servercopyrows.h); without one, each is
    // committed on its own as Update commits it.
    void appendRows(const QString& table, const QStringList& fields,
                    const std::function<bool(QVariantList&)>& next) override;

    void beginTrans() override;
    void commitTrans() override;
    void rollback() override;

    std::optional<ServerConnection> serverConnection() const override;
    // The schema's trigger notifies the channel named after it (serverschema.h).
    void followChanges(std::function<void()> changed) override;

private:
    ServerStore(QString name, std::shared_ptr<ServerSession> session, bool readOnly);
    const std::shared_ptr<ServerSession>& live() const; // 3420 once closed
    ServerSession& session() const;
    void requireWritable() const;
    ServerTableLookup tables() const;

    QString m_name;
    QString m_display; // the server as the user reads it, never with a password
    std::shared_ptr<ServerSession> m_session;
    bool m_readOnly = false;
};

} // namespace engine
