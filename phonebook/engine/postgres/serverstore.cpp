// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverstore.h"

#include "failure.h"

namespace engine {

std::unique_ptr<ServerStore> ServerStore::create(const QString& name) {
    fail(Err::CannotOpen, QStringLiteral("'%1' cannot be created: phone books on a server are "
                                         "not available yet.")
                              .arg(name));
}

std::unique_ptr<ServerStore> ServerStore::open(const QString& name, bool) {
    fail(Err::CannotOpen, QStringLiteral("'%1' cannot be opened: phone books on a server are "
                                         "not available yet.")
                              .arg(name));
}

} // namespace engine

namespace engine {

namespace {
[[noreturn]] void notYet() {
    fail(Err::CannotOpen, QStringLiteral("Phone books on a server are not available yet."));
}
} // namespace

void ServerStore::close() {}
bool ServerStore::updatable() const { return false; }
QList<TableInfo> ServerStore::tableDefs() { notYet(); }
void ServerStore::appendTable(const TableDef&) { notYet(); }
void ServerStore::appendIndex(const TableDef&, const Index&) { notYet(); }
void ServerStore::createQueryDef(const QString&, const QString&) { notYet(); }
std::unique_ptr<QueryDef> ServerStore::queryDef(const QString&) { notYet(); }
std::unique_ptr<QueryDef> ServerStore::temporaryQueryDef(const QString&) { notYet(); }
std::unique_ptr<Recordset> ServerStore::openRecordset(const QString&) { notYet(); }
void ServerStore::beginTrans() { notYet(); }
void ServerStore::commitTrans() { notYet(); }
void ServerStore::rollback() { notYet(); }
std::optional<ServerConnection> ServerStore::serverConnection() const { return std::nullopt; }

} // namespace engine
