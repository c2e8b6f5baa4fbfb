// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "database.h"

#include "catalog.h"
#include "connection.h"
#include "dialect.h"
#include "dynaset.h"
#include "failure.h"
#include "greek.h"
#include "lastwrite.h"
#include "readahead.h"
#include "readingspause.h"
#include "schema.h"
#include "searchindex.h"
#include "storedquery.h"

namespace engine {

namespace {

const QString fileVersion30 = QStringLiteral("3.0");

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

struct Database::Impl {
    std::shared_ptr<Connection> connection;
    std::optional<ReadingsPause> transactionPause; // from BeginTrans to its end

    // A change of the file's structure, in the file at once and whole or not at all.
    template <typename Change> void change(Change&& work) {
        connection->ensureCurrentCollation();
        const ReadingsPause pause(*connection);
        connection->atomically([&] {
            work(*connection);
            noteWrite(*connection);
        });
    }
};

Database::Database(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Database::~Database() {
    Close();
}

std::unique_ptr<Database> Database::CreateDatabase(const QString& name, const QString& locale,
                                                   int options) {
    requireKnownFormat(name, locale, options);
    auto impl = std::make_unique<Impl>();
    impl->connection = Connection::create(
        name, [&](Connection& c) { createCatalogues(c, locale, fileVersion30); });
    return std::unique_ptr<Database>(new Database(std::move(impl)));
}

std::unique_ptr<Database> Database::OpenDatabase(const QString& name, bool exclusive,
                                                 bool readOnly) {
    auto impl = std::make_unique<Impl>();
    impl->connection = Connection::open(name, exclusive, readOnly);
    return std::unique_ptr<Database>(new Database(std::move(impl)));
}

void Database::Close() {
    d->connection->close();
    d->transactionPause.reset(); // on a closed connection, it starts nothing
}

const QString& Database::Name() const {
    return d->connection->name();
}

bool Database::Updatable() const {
    return !d->connection->isReadOnly();
}

QList<TableInfo> Database::TableDefs() const {
    return tableInfos(*d->connection);
}

void Database::checkStructure() const {
    if (lastWriteSealed(*d->connection))
        return; // as this user's engine left it, and it checked the file before its first write
    d->connection->mapPages(); // the whole file is read
    const std::unique_ptr<ReadAhead> ahead = d->connection->readAhead();
    Statement check = d->connection->prepare(QStringLiteral("PRAGMA quick_check(1)"));
    if (check.next() && check.text(0) != QLatin1String("ok"))
        fail(Err::NotADatabase, QStringLiteral("'%1' is a database of this engine, but it is "
                                               "damaged: %2")
                                    .arg(Name(), check.text(0)));
}

TableDef Database::CreateTableDef(const QString& name) const {
    return TableDef(name);
}

void Database::AppendTableDef(TableDef& table) {
    requireValidName(table.Name(), QStringLiteral("table"));
    if (table.Name().startsWith(QLatin1String("zd_"), Qt::CaseInsensitive) ||
        table.Name().startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        fail(Err::InvalidName, QStringLiteral("'%1' is a name the engine keeps for its own tables.")
                                   .arg(table.Name()));
    if (table.Fields().isEmpty())
        fail(Err::NoFields, QStringLiteral("The table '%1' has no fields and cannot be appended.")
                                .arg(table.Name()));
    d->change([&](Connection& c) {
        if (tableExists(c, table.Name()))
            fail(Err::TableExists,
                 QStringLiteral("The table '%1' already exists.").arg(table.Name()));
        QStringList columns;
        for (const Field& field : table.Fields())
            columns << columnDefinition(field);
        c.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                   .arg(quoteIdentifier(table.Name()), columns.join(", ")));
        storeFields(c, table.Name(), table.Fields());
        keepOrderIndexes(c, table.Name());
        keepSearchIndex(c, table.Name());
    });
    table.m_database = this;
}

void Database::appendIndex(const TableDef& table, const Index& index) {
    requireValidName(index.Name, QStringLiteral("index"));
    if (index.Fields.isEmpty())
        fail(
            Err::NoFields,
            QStringLiteral("The index '%1' has no fields and cannot be appended.").arg(index.Name));
    d->change([&](Connection& c) {
        const QList<Field> fields = storedFields(c, table.Name());
        const bool unique = index.Primary || index.Unique;
        QStringList columns;
        for (const Field& named : index.Fields) {
            const Field* field = fieldNamed(fields, named.Name);
            if (!field)
                fail(Err::ItemNotFound,
                     QStringLiteral("The index '%1' names '%2', which is no field of '%3'.")
                         .arg(index.Name, named.Name, table.Name()));
            // A unique text index compares as the Greek order's equality (greek.h).
            columns << quoteIdentifier(field->Name) + (unique && field->Type == dbText
                                                           ? " COLLATE " + greekKeyCollation
                                                           : QString());
        }
        Statement existing = c.prepare(
            QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = ?1 "
                           "COLLATE NOCASE"));
        existing.bind(1, index.Name);
        if (existing.next())
            fail(Err::IndexExists,
                 QStringLiteral("The index '%1' already exists.").arg(index.Name));
        existing.reset();
        c.exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(index.Name),
                        quoteIdentifier(table.Name()), columns.join(", ")));
    });
}

void Database::CreateQueryDef(const QString& name, const QString& sql) {
    requireValidName(name, QStringLiteral("query"));
    const Translation query = translate(sql);
    d->change([&](Connection& c) {
        storeQuery(c, name, sql);
        keepOrderIndexes(c, query.table);
        keepSearchIndex(c, query.table);
    });
}

void Database::updateSearchIndex(const std::function<void(qint64, qint64)>& progress) {
    d->connection->ensureCurrentCollation();
    if (!d->connection->isReadOnly())
        prepareSearchIndex(*d->connection, progress);
}

bool Database::searchIndexNarrows(const QString& pattern) {
    return indexNarrows(pattern);
}

void Database::BeginTrans() {
    d->transactionPause.emplace(*d->connection);
    try {
        d->connection->exec(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (...) {
        d->transactionPause.reset();
        throw;
    }
    d->connection->setBulkLoad(true);
}

void Database::CommitTrans() {
    d->connection->derived().deferredOrder().restore(*d->connection);
    d->connection->exec(QStringLiteral("COMMIT"));
    d->connection->setBulkLoad(false);
    d->transactionPause.reset();
}

void Database::Rollback() {
    d->connection->exec(QStringLiteral("ROLLBACK"));
    d->connection->setBulkLoad(false);
    d->transactionPause.reset();
}

std::unique_ptr<QueryDef> Database::QueryDefs(const QString& name) {
    const std::optional<QString> text = storedQuery(*d->connection, name);
    if (!text)
        fail(Err::ItemNotFound,
             QStringLiteral("Item not found in this collection: there is no query '%1' in '%2'.")
                 .arg(name, Name()));
    return std::make_unique<StoredQuery>(d->connection, name, *text);
}

std::unique_ptr<QueryDef> Database::temporaryQueryDef(const QString& sql) {
    return std::make_unique<StoredQuery>(d->connection, QString(), sql);
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, int type) {
    requireDynaset(type);
    return std::make_unique<Dynaset>(d->connection, translate(sql), QHash<QString, QVariant>{});
}

} // namespace engine
