// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "keyedrecordset.h"
#include "querydef.h"
#include "serverquery.h"
#include "servertable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace engine {

class ServerSession;

// A record set of a query of the engine's dialect, without parameters, over a book on a server.
std::unique_ptr<Recordset> makeServerRecordset(std::shared_ptr<ServerSession> session,
                                               const ServerTableLookup& tables, const QString& sql);

// A query of the book (stored, with its name, or temporary, with none) whose record sets are
// made as above, with its parameters' values; openFirstRows reads only the start.
std::unique_ptr<QueryDef> makeServerQueryDef(std::shared_ptr<ServerSession> session,
                                             ServerTableLookup tables, const QString& name,
                                             const QString& sql);

// The cursor over a query's rows on a server: their keys (zd_key) in the query's order, read
// by pages of the order key (the whole set) or found and confirmed at once (a search), the
// current row read by its key, and the edit buffer, written back only over the row version
// it was read at.
class ServerRecordset final : public KeyedRecordset {
public:
    ServerRecordset(std::shared_ptr<ServerSession> session, ServerQuery query, qsizetype firstRows);

    QList<QVariantList> readRows(int first, int count) override;
    QStringList FieldNames() const override;
    void Delete() override;
    void Requery() override;

private:
    KeyPages readKeys();
    KeyPages pagedKeys();
    std::vector<OrderedKey> readPage(const OrderedKey* from, bool backward, qsizetype skip,
                                     qsizetype limit);
    std::optional<OrderedKey> locate(qsizetype position);
    std::optional<KeyPages> firstConfirmedKeys();
    KeyPages confirmedKeys();
    bool keyDisagrees(const QVariant& value, const QVariant& stored);
    void repairOrder();
    bool putInEngineOrder();

    bool readRow(qint64 key) override;
    int columnOf(const QString& field) const override;
    const Field* fieldOf(int column) const override { return &m_query.columns()[column]; }
    int columnCount() const override { return int(m_query.columns().size()); }
    std::optional<qsizetype> placeInOrder(qint64 key) override;
    void insertPending() override;
    void updatePending() override;
    [[noreturn]] void failStale(const QString& what) override;
    bool holdsPending();
    std::optional<qint64> rowHoldingPending();

    QString rowSql(const QString& condition) const;
    void keepVersionBefore(qint64 key);
    void forgetRolledBackVersions();

    std::shared_ptr<ServerSession> m_session;
    ServerQuery m_query;
    qsizetype m_firstRows;
    QString m_orderField;          // empty: ordered by key alone
    qint64 m_lastKey = 0;          // the pages hold keys up to this one, as counted
    bool m_orderDisagrees = false; // a page held an order key the engine does not compute
    bool m_engineOrdered = false;  // so the set was put in order by the engine

    qint64 m_version = 0; // the current row's zd_version as read
    // The versions the rows saved in the open transaction had before it: a rollback gives
    // them back to the server, and so to this set.
    QHash<qint64, qint64> m_versionsBefore;
    quint64 m_versionsTransaction = 0;
    bool m_insertUnanswered = false; // the last insert's connection dropped before its answer
    std::optional<qint64> m_updateUnanswered; // the row whose last update's dropped too
};

} // namespace engine
