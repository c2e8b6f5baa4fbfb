// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverstore.h"

#include "constants.h"
#include "failure.h"
#include "servercopyrows.h"
#include "serverrecordset.h"
#include "serverschema.h"

#include <QCoreApplication>

namespace engine {

// Carries out a phone book's operations on one PostgreSQL schema by passing each to a shared
// ServerSession, with the schema name taken from the session's address. create() and open()
// connect and make or check the schema before a store exists; later calls reach the session
// through live(), which throws once close() has released it. Changes to tables, indexes and stored
// queries pass requireWritable() and then run in atomically(), joining an open transaction or
// getting their own. Record sets and query definitions are handed the session pointer too, so the
// connection can outlast the store.
ServerStore::ServerStore(QString name, std::shared_ptr<ServerSession> session, bool readOnly)
    : m_name(std::move(name)), m_display(session->address().display()),
      m_session(std::move(session)), m_readOnly(readOnly) {}

std::unique_ptr<ServerStore> ServerStore::create(const QString& name) {
    // Should createBookSchema throw, the session goes with this scope and no store is made. The
    // constructor is private, out of make_unique's reach, hence the plain new.
    auto session = std::make_shared<ServerSession>(ServerAddress::parse(name));
    createBookSchema(*session, session->address().phonebook, dbLangGreek);
    return std::unique_ptr<ServerStore>(new ServerStore(name, std::move(session), false));
}

std::unique_ptr<ServerStore> ServerStore::open(const QString& name, bool readOnly) {
    auto session = std::make_shared<ServerSession>(ServerAddress::parse(name));
    const QString& schema = session->address().phonebook;
    requireBookSchema(*session, schema);
    // The server is asked about write permission only when the caller wants to write; a role
    // without it gets a read-only store, not a failure.
    const bool writable = !readOnly && bookWritable(*session, schema);
    return std::unique_ptr<ServerStore>(new ServerStore(name, std::move(session), !writable));
}

void ServerStore::close() {
    // Rolled back explicitly, since an open record set may keep the session, and with it the
    // transaction, alive after the reset below. A second close() finds no session and does
    // nothing.
    if (m_session && m_session->inTransaction()) {
        try {
            m_session->rollback();
        } catch (const EngineError&) {
            // The connection went: the server dropped the transaction with it.
        }
    }
    if (m_session)
        m_session->stopListening();
    m_session.reset(); // record sets still open hold it until they go
}

bool ServerStore::updatable() const {
    return !m_readOnly;
}

const std::shared_ptr<ServerSession>& ServerStore::live() const {
    // m_display was copied at construction so that this message can still name the server when the
    // session is gone.
    if (!m_session)
        fail(Err::ObjectClosed,
             QStringLiteral("The phone book on '%1' was closed.").arg(m_display));
    return m_session;
}

ServerSession& ServerStore::session() const {
    return *live();
}

void ServerStore::requireWritable() const {
    if (m_readOnly)
        fail(Err::ReadOnly,
             QCoreApplication::translate("engine", "Cannot change '%1': the phone book is open "
                                                   "for reading only.")
                 .arg(m_display));
}

ServerTableLookup ServerStore::tables() const {
    // The record sets keep the session alive; the store may close before them.
    return [session = live(), readOnly = m_readOnly](const QString& table) {
        ServerTable found = bookTable(*session, session->address().phonebook, table);
        // The store's own mode replaces whatever the lookup found. The flag is captured by value,
        // so the lookup never touches the store itself.
        found.updatable = !readOnly;
        return found;
    };
}

QList<TableInfo> ServerStore::tableDefs() {
    return bookTables(session(), session().address().phonebook);
}

void ServerStore::appendTable(const TableDef& table) {
    requireWritable();
    session().atomically([&] { createBookTable(session(), session().address().phonebook, table); });
}

void ServerStore::appendIndex(const TableDef& table, const Index& index) {
    requireWritable();
    session().atomically(
        [&] { createBookIndex(session(), session().address().phonebook, table.Name(), index); });
}

void ServerStore::createQueryDef(const QString& name, const QString& sql) {
    requireWritable();
    session().atomically(
        [&] { storeBookQuery(session(), session().address().phonebook, name, sql); });
}

std::unique_ptr<QueryDef> ServerStore::queryDef(const QString& name) {
    const std::optional<QString> text = bookQuery(session(), session().address().phonebook, name);
    if (!text)
        return nullptr;
    return makeServerQueryDef(live(), tables(), name, *text);
}

std::unique_ptr<QueryDef> ServerStore::temporaryQueryDef(const QString& sql) {
    return makeServerQueryDef(live(), tables(), QString(), sql);
}

std::unique_ptr<Recordset> ServerStore::openRecordset(const QString& sql) {
    return makeServerRecordset(live(), tables(), sql);
}

void ServerStore::appendRows(const QString& table, const QStringList& fields,
                             const std::function<bool(QVariantList&)>& next) {
    requireWritable();
    // Without a transaction, a failure at the third row leaves the first two committed; inside
    // one, the rows travel in a single COPY.
    if (!session().inTransaction()) {
        Store::appendRows(table, fields, next);
        return;
    }
    copyRows(session(), tables()(table), fields, next);
}

void ServerStore::beginTrans() {
    session().begin();
}

void ServerStore::commitTrans() {
    session().commit();
}

void ServerStore::rollback() {
    session().rollback();
}

std::optional<ServerConnection> ServerStore::serverConnection() const {
    return session().connectionInfo();
}

void ServerStore::followChanges(std::function<void()> changed) {
    session().listen(session().address().phonebook, std::move(changed));
}

void ServerStore::drop(const QString& name) {
    // Works on a connection of its own that ends with this scope, so no open store is needed.
    ServerSession session(ServerAddress::parse(name));
    dropBookSchema(session, session.address().phonebook);
}

} // namespace engine
