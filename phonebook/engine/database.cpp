// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "database.h"

#include "dialect.h"
#include "failure.h"
#include "postgres/serverstore.h"
#include "schema.h"
#include "searchindex.h"
#include "servername.h"
#include "sqlite/sqlitestore.h"
#include "store.h"
#include "storedquery.h"

namespace engine {

namespace {

// Checks what callers pass and hands the work to a Store. The name decides once, on creating or
// opening, whether that is a ServerStore or a SqliteStore; from then on the methods go through
// d->store without knowing which it is. Unfit formats, names and empty field lists are refused
// here, before the store is asked to write. A table is appended first, which ties it to its
// database, and its indexes follow.
void requireKnownFormat(const QString& name, const QString& locale, int options) {
    if (locale != dbLangGreek)
        fail(Err::InvalidArgument,
             QStringLiteral("'%1' cannot be created with the collating order '%2': the engine "
                            "keeps the Greek order only.")
                 .arg(name, locale));
    if (options != dbVersion30 && options != 0)
        fail(Err::InvalidArgument,
             QStringLiteral("'%1' cannot be created with the options %2: the engine makes "
                            "version 3.0 files only.")
                 .arg(name)
                 .arg(options));
}

} // namespace

// Defined only here, so that database.h needs no store header.
struct Database::Impl {
    std::unique_ptr<Store> store;
};

Database::Database(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Database::~Database() {
    // The caller may have closed the book already, so a store's close has to accept a second call.
    // It must not throw here either: an exception leaving a destructor ends the program.
    Close();
}

std::unique_ptr<Database> Database::CreateDatabase(const QString& name, const QString& locale,
                                                   int options) {
    // Comes before any store is made, so a refused request leaves no new book behind.
    requireKnownFormat(name, locale, options);
    auto impl = std::make_unique<Impl>();
    // If making the store throws, no Database exists yet; the methods can therefore count on
    // d->store being set.
    if (isServerName(name))
        impl->store = ServerStore::create(name);
    else
        impl->store = SqliteStore::create(name, locale);
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<Database>(new Database(std::move(impl)));
}

std::unique_ptr<Database> Database::OpenDatabase(const QString& name, bool exclusive,
                                                 bool readOnly) {
    auto impl = std::make_unique<Impl>();
    if (isServerName(name))
        impl->store = ServerStore::open(name, readOnly); // a server is shared by design
    else
        impl->store = SqliteStore::open(name, exclusive, readOnly);
    return std::unique_ptr<Database>(new Database(std::move(impl)));
}

void Database::dropPhoneBook(const QString& name) {
    if (isServerName(name))
        ServerStore::drop(name);
    else
        SqliteStore::drop(name);
}

void Database::Close() {
    // The store object stays in place after closing, and Name still asks it.
    d->store->close();
}

const QString& Database::Name() const {
    return d->store->name();
}

bool Database::Updatable() const {
    return d->store->updatable();
}

std::optional<ServerConnection> Database::serverConnection() const {
    return d->store->serverConnection();
}

void Database::followChanges(std::function<void()> changed) {
    d->store->followChanges(std::move(changed));
}

QList<TableInfo> Database::TableDefs() const {
    return d->store->tableDefs();
}

void Database::checkStructure() const {
    d->store->checkStructure();
}

TableDef Database::CreateTableDef(const QString& name) const {
    // Only an object in memory: the store learns of the table in AppendTableDef.
    return TableDef(name);
}

void Database::AppendTableDef(TableDef& table) {
    requireValidName(table.Name(), QStringLiteral("table"));
    // Compared without regard to case, so "ZD_x" is refused like "zd_x".
    if (table.Name().startsWith(QLatin1String("zd_"), Qt::CaseInsensitive) ||
        table.Name().startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        fail(Err::InvalidName, QStringLiteral("'%1' is a name the engine keeps for its own tables.")
                                   .arg(table.Name()));
    if (table.Fields().isEmpty())
        fail(Err::NoFields, QStringLiteral("The table '%1' has no fields and cannot be appended.")
                                .arg(table.Name()));
    d->store->appendTable(table);
    // Set last, so a table the store refused with an exception stays unattached. The pointer does
    // not own the database, which must outlive the table's use of it.
    table.m_database = this;
}

void Database::appendIndex(const TableDef& table, const Index& index) {
    requireValidName(index.Name, QStringLiteral("index"));
    if (index.Fields.isEmpty())
        fail(
            Err::NoFields,
            QStringLiteral("The index '%1' has no fields and cannot be appended.").arg(index.Name));
    d->store->appendIndex(table, index);
}

void Database::CreateQueryDef(const QString& name, const QString& sql) {
    requireValidName(name, QStringLiteral("query"));
    d->store->createQueryDef(name, sql);
}

void Database::updateSearchIndex(const std::function<void(qint64, qint64)>& progress) {
    d->store->updateSearchIndex(progress);
}

bool Database::searchIndexNarrows(const QString& pattern) {
    return indexNarrows(pattern);
}

void Database::appendRows(const QString& table, const QStringList& fields, const RowSource& next) {
    // Only the table's name is checked here; the field names and rows go to the store as they are.
    requireValidName(table, QStringLiteral("table"));
    d->store->appendRows(table, fields, next);
}

void Database::BeginTrans() {
    d->store->beginTrans();
}

void Database::CommitTrans() {
    d->store->commitTrans();
}

void Database::Rollback() {
    d->store->rollback();
}

std::unique_ptr<QueryDef> Database::QueryDefs(const QString& name) {
    std::unique_ptr<QueryDef> query = d->store->queryDef(name);
    // The store answers an unknown name with null; it becomes an error here, so callers need not
    // test the pointer.
    if (!query)
        fail(Err::ItemNotFound,
             // Not the book's name: a server's may hold its password.
             QStringLiteral("Item not found in this collection: there is no query '%1' in this "
                            "phone book.")
                 .arg(name));
    return query;
}

std::unique_ptr<QueryDef> Database::temporaryQueryDef(const QString& sql) {
    return d->store->temporaryQueryDef(sql);
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, int type) {
    // The type is only checked, not passed on: the store's openRecordset takes the SQL alone.
    requireDynaset(type);
    return d->store->openRecordset(sql);
}

} // namespace engine
