// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "sqlitestore.h"

#include "catalog.h"
#include "connection.h"
#include "dialect.h"
#include "dynaset.h"
#include "failure.h"
#include "fieldrules.h"
#include "filepath.h"
#include "greek.h"
#include "lastwrite.h"
#include "readahead.h"
#include "schema.h"
#include "searchindex.h"
#include "storedquery.h"

#include <QFile>
#include <QFileInfo>

namespace engine {

namespace {

// Serves a phone book's structure changes, queries and transactions over one Connection, which the
// store shares with the query definitions and recordsets it hands out. Changes of structure go
// through change(), which runs them and noteWrite as one atomic unit. Queries reach the file as a
// Translation inside a Dynaset, either at once or when a query definition is opened. A transaction
// runs from beginTrans to commitTrans or rollback, and m_transactionPause lives just as long.
const QString fileVersion30 = QStringLiteral("3.0");

// The callback takes over the shared pointer, so the Connection object lives as long as the query
// definition, even when the store has gone. No Dynaset is made here: that happens when StoredQuery
// calls back with a translation and its parameter values.
std::unique_ptr<QueryDef> fileQueryDef(std::shared_ptr<Connection> connection, QString name,
                                       QString text) {
    return std::make_unique<StoredQuery>(
        std::move(name), std::move(text),
        [connection = std::move(connection)](const Translation& query,
                                             const QHash<QString, QVariant>& values,
                                             qsizetype firstRows) -> std::unique_ptr<Recordset> {
            return std::make_unique<Dynaset>(connection, query, values, firstRows);
        });
}

} // namespace

SqliteStore::SqliteStore(std::shared_ptr<Connection> connection)
    : m_connection(std::move(connection)) {}

std::unique_ptr<SqliteStore> SqliteStore::create(const QString& name, const QString& locale) {
    // The constructor is private, so std::make_unique cannot reach it. The catalogues are written
    // by the callback that Connection::create is given.
    return std::unique_ptr<SqliteStore>(new SqliteStore(Connection::create(
        name, [&](Connection& c) { createCatalogues(c, locale, fileVersion30); })));
}

std::unique_ptr<SqliteStore> SqliteStore::open(const QString& name, bool exclusive, bool readOnly) {
    return std::unique_ptr<SqliteStore>(
        new SqliteStore(Connection::open(name, exclusive, readOnly)));
}

void SqliteStore::drop(const QString& name) {
    const QString path = fileSystemPath(name);
    // The journal first: one left behind would be played back into a later file of the name.
    for (const QString& file : {path + QStringLiteral("-journal"), path}) {
        // A path that is missing or is a directory fails isFile() and is passed over, so dropping
        // a name twice is no error.
        QFile doomed(file);
        if (QFileInfo(file).isFile() && !doomed.remove())
            fail(Err::DiskIO,
                 QStringLiteral("'%1' could not be removed: %2").arg(name, doomed.errorString()));
    }
}

void SqliteStore::change(const std::function<void(Connection&)>& work) {
    m_connection->ensureCurrentCollation();
    // The pause is declared before the atomic work, so it ends after the work has been kept or
    // undone, also when an exception leaves here. noteWrite comes last inside the same unit: work
    // that throws leaves no note of a write, and work that is kept has one.
    const ReadingsPause pause(*m_connection);
    m_connection->atomically([&] {
        work(*m_connection);
        noteWrite(*m_connection);
    });
}

void SqliteStore::close() {
    // Query definitions and recordsets handed out earlier share this Connection and find it closed
    // too.
    m_connection->close();
    m_transactionPause.reset(); // on a closed connection, it starts nothing
}

const QString& SqliteStore::name() const {
    return m_connection->name();
}

bool SqliteStore::updatable() const {
    return !m_connection->isReadOnly();
}

QList<TableInfo> SqliteStore::tableDefs() {
    return tableInfos(*m_connection);
}

void SqliteStore::checkStructure() {
    if (lastWriteSealed(*m_connection))
        return; // as this user's engine left it, and it checked the file before its first write
    m_connection->mapPages(); // the whole file is read
    // Nothing reads this variable, but it must have a name: the object has to last until the check
    // is over, and an unnamed one would be destroyed at the end of this statement.
    const std::unique_ptr<ReadAhead> ahead = m_connection->readAhead();
    // The argument 1 ends the check at the first problem found, since one is enough to refuse the
    // file. A sound file gives the single row "ok".
    Statement check = m_connection->prepare(QStringLiteral("PRAGMA quick_check(1)"));
    if (check.next() && check.text(0) != QLatin1String("ok"))
        fail(Err::NotADatabase, QStringLiteral("'%1' is a database of this engine, but it is "
                                               "damaged: %2")
                                    .arg(name(), check.text(0)));
}

void SqliteStore::appendTable(const TableDef& table) {
    // The test for an existing table shares the atomic unit with the creation, so no other writer
    // can add the table between the two.
    change([&](Connection& c) {
        if (tableExists(c, table.Name()))
            fail(Err::TableExists,
                 QStringLiteral("The table '%1' already exists.").arg(table.Name()));
        QStringList columns;
        for (const Field& field : table.Fields())
            columns << columnDefinition(field);
        c.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                   .arg(quoteIdentifier(table.Name()), columns.join(", ")));
        // These steps need the table to exist, so they follow CREATE TABLE. appendIndex looks
        // fields up with storedFields, not in the TableDef it is given, so the fields have to be
        // recorded along with the table.
        storeFields(c, table.Name(), table.Fields());
        keepOrderIndexes(c, table.Name());
        keepSearchIndex(c, table.Name());
    });
}

void SqliteStore::appendIndex(const TableDef& table, const Index& index) {
    change([&](Connection& c) {
        const QList<Field> fields = storedFields(c, table.Name());
        // A primary index is made unique even when its Unique flag is not set. The flag decides
        // both the UNIQUE keyword and the collation of text columns; a text column in any other
        // index gets no COLLATE clause and follows the column's own collation.
        const bool unique = index.Primary || index.Unique;
        QStringList columns;
        for (const Field& named : index.Fields) {
            const Field& field = indexedField(fields, index, named.Name, table.Name());
            // A unique text index compares as the Greek order's equality (greek.h).
            columns << quoteIdentifier(field.Name) + (unique && field.Type == dbText
                                                          ? " COLLATE " + greekKeyCollation
                                                          : QString());
        }
        // SQLite keeps index names per database, not per table, and ignores their ASCII case. The
        // lookup therefore names no table: "byname" on one table stands in the way of "ByName" on
        // another.
        Statement existing = c.prepare(
            QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = ?1 "
                           "COLLATE NOCASE"));
        existing.bind(1, index.Name);
        if (existing.next())
            fail(Err::IndexExists,
                 QStringLiteral("The index '%1' already exists.").arg(index.Name));
        // The lookup on sqlite_schema is put to rest before the next statement changes that
        // schema.
        existing.reset();
        c.exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(index.Name),
                        quoteIdentifier(table.Name()), columns.join(", ")));
    });
}

void SqliteStore::createQueryDef(const QString& name, const QString& sql) {
    // Translating comes first, so that SQL which makes translate throw leaves the file untouched.
    // The text is stored as it was given; the translation serves here only to tell which table's
    // indexes must be kept for the query.
    const Translation query = translate(sql);
    change([&](Connection& c) {
        storeQuery(c, name, sql);
        keepOrderIndexes(c, query.table);
        keepSearchIndex(c, query.table);
    });
}

std::unique_ptr<QueryDef> SqliteStore::queryDef(const QString& name) {
    const std::optional<QString> text = storedQuery(*m_connection, name);
    // A null pointer means that no query of this name is stored, so callers must test for it.
    if (!text)
        return nullptr;
    return fileQueryDef(m_connection, name, *text);
}

std::unique_ptr<QueryDef> SqliteStore::temporaryQueryDef(const QString& sql) {
    return fileQueryDef(m_connection, QString(), sql);
}

std::unique_ptr<Recordset> SqliteStore::openRecordset(const QString& sql) {
    return std::make_unique<Dynaset>(m_connection, translate(sql), QHash<QString, QVariant>{});
}

void SqliteStore::updateSearchIndex(const std::function<void(qint64, qint64)>& progress) {
    m_connection->ensureCurrentCollation();
    // A read-only file still gets the collation check above, but its index is left alone and
    // `progress` is not called.
    if (!m_connection->isReadOnly())
        prepareSearchIndex(*m_connection, progress);
}

void SqliteStore::beginTrans() {
    // The pause must stand before the transaction begins. BEGIN IMMEDIATE takes the write lock at
    // once, so a file that another writer holds fails here and not halfway through the caller's
    // writes; the pause is then lifted and bulk loading stays off.
    m_transactionPause.emplace(*m_connection);
    try {
        m_connection->exec(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (...) {
        m_transactionPause.reset();
        throw;
    }
    m_connection->setBulkLoad(true);
}

void SqliteStore::commitTrans() {
    // The deferred order is restored before COMMIT, so that whatever this writes belongs to the
    // transaction. If COMMIT throws while SQLite keeps the transaction open, as it does when a
    // reader blocks it, bulk loading and the pause remain and rollback() can still end all three.
    m_connection->derived().deferredOrder().restore(*m_connection);
    m_connection->exec(QStringLiteral("COMMIT"));
    m_connection->setBulkLoad(false);
    m_transactionPause.reset();
}

void SqliteStore::rollback() {
    m_connection->exec(QStringLiteral("ROLLBACK"));
    m_connection->setBulkLoad(false);
    // The pause goes last, when the file is already back to its state before the transaction.
    m_transactionPause.reset();
}

} // namespace engine
