// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "catalog.h"

#include "connection.h"
#include "constants.h"
#include "dialect.h"
#include "failure.h"
#include "fieldrules.h"
#include "greek.h"
#include "searchindex.h"
#include "tableshape.h"

#include <QFile>
#include <QMap>
#include <algorithm>

namespace engine {

namespace {

// "ZDBX": marks the file as a phone book of this engine among SQLite files.
constexpr qint64 applicationId = 0x5A444258;

// Keeps what a phone book file says about itself in three tables: properties, stored queries and
// the fields of its tables. createCatalogues() makes them, and requirePhoneBookHeader() and
// requirePhoneBookFile() turn away a file that lacks the engine's mark or these tables. The rest
// reads and writes their entries, lists the file's tables and keeps the indexes that give stored
// queries their order. Those indexes are worked out from the stored queries and fields, so both
// have to be stored before keepOrderIndexes() is called.
const QString fileVersionKey = QStringLiteral("FileVersion");
const QString collatingOrderKey = QStringLiteral("CollatingOrder");

const QStringList catalogues = {QStringLiteral("zd_properties"), QStringLiteral("zd_queries"),
                                QStringLiteral("zd_fields")};
// Takes in catalogues, so it has to stay below it: constants of one source file are initialized
// from top to bottom.
const QStringList systemTables = QStringList{QStringLiteral("sqlite_schema")} + catalogues;

// The catalogues are tables of names and texts; these read and write one entry.
void writeEntry(Connection& connection, const QString& sql, const QString& name,
                const QString& text) {
    Statement statement = connection.prepare(sql);
    statement.bind(1, name);
    statement.bind(2, text);
    statement.run();
}

// Nullopt means that there is no such entry, as distinct from an entry with an empty text.
std::optional<QString> readEntry(Connection& connection, const QString& sql, const QString& name) {
    Statement statement = connection.prepare(sql);
    statement.bind(1, name);
    if (!statement.next())
        return std::nullopt;
    return statement.text(0);
}

} // namespace

// Name is the primary key, so a second write replaces the value. The column has no NOCASE, so a
// property must be spelled the same way each time.
void setProperty(Connection& connection, const QString& name, const QString& value) {
    writeEntry(connection,
               QStringLiteral("INSERT OR REPLACE INTO zd_properties (Name, Value) VALUES (?1, ?2)"),
               name, value);
}

std::optional<QString> property(Connection& connection, const QString& name) {
    return readEntry(connection, QStringLiteral("SELECT Value FROM zd_properties WHERE Name = ?1"),
                     name);
}

void createCatalogues(Connection& connection, const QString& locale, const QString& fileVersion) {
    // Set outside the transaction below, since SQLite does not switch to or from write-ahead mode
    // inside one. The search index needs a mode in which each writing commit raises the file
    // change counter.
    connection.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // The mark is written before the tables, so a creation cut short leaves a marked file without
    // catalogues, which requirePhoneBookFile() reports as damaged.
    connection.exec(QStringLiteral("PRAGMA application_id=%1").arg(applicationId));
    connection.atomically([&] {
        connection.exec(
            QStringLiteral("CREATE TABLE zd_properties (Name TEXT PRIMARY KEY, Value TEXT)"));
        connection.exec(QStringLiteral(
            "CREATE TABLE zd_queries (Name TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT NOT NULL)"));
        // NOCASE on both names lets lookups use a plain = whatever the case of ASCII letters, and
        // keeps a table from having two fields that differ only in it.
        connection.exec(QStringLiteral(
            "CREATE TABLE zd_fields (TableName TEXT NOT NULL COLLATE NOCASE, Position INTEGER, "
            "Name TEXT NOT NULL COLLATE NOCASE, Type INTEGER, Size INTEGER, Attributes INTEGER, "
            "Required INTEGER, AllowZeroLength INTEGER, PRIMARY KEY (TableName, Name))"));
        setProperty(connection, fileVersionKey, fileVersion);
        setProperty(connection, collatingOrderKey, locale);
        setProperty(connection, collatorVersionProperty, greekCollatorVersion());
    });
}

// Reads the file's first bytes directly, so it needs no connection. The magic's length of 16 is
// given because its last byte is a zero, which a plain C string would lose.
void requirePhoneBookHeader(const QString& name) {
    // SQLite's header: its magic text, and the application id big-endian at offset 68.
    static const QByteArray magic("SQLite format 3\0", 16);
    constexpr qint64 headerSize = 100;
    constexpr int applicationIdOffset = 68;
    QFile file(name);
    QByteArray header;
    if (file.open(QIODevice::ReadOnly))
        header = file.read(headerSize);
    const auto id = [&header] {
        qint64 value = 0;
        // The highest byte comes first: 5A 44 42 58 grows from 0x5A to 0x5A44, 0x5A4442 and then
        // 0x5A444258, the applicationId.
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | quint8(header[applicationIdOffset + i]);
        return value;
    };
    // The size is tested first, so id() does not read past a short header. A file that cannot be
    // opened leaves the header empty and is refused here too.
    if (header.size() < headerSize || !header.startsWith(magic) || id() != applicationId)
        fail(Err::NotADatabase, QStringLiteral("'%1' is not a database of this engine.").arg(name));
}

void requirePhoneBookFile(Connection& connection) {
    Statement id = connection.prepare(QStringLiteral("PRAGMA application_id"));
    const bool ours = id.next() && id.integer(0) == applicationId;
    id.reset();
    if (!ours)
        fail(Err::NotADatabase,
             QStringLiteral("'%1' is not a database of this engine.").arg(connection.name()));
    // Marked as ours but without its catalogues (a creation cut short): a damaged file.
    const bool whole = std::all_of(catalogues.begin(), catalogues.end(), [&](const QString& table) {
        return tableExists(connection, table);
    });
    // The version is read only when all the catalogues exist, since zd_properties may be the
    // missing one.
    if (!whole || !property(connection, fileVersionKey))
        fail(Err::NotADatabase,
             QStringLiteral("'%1' is a database of this engine, but it is damaged: its catalogue "
                            "is missing.")
                 .arg(connection.name()));
}

// An index stores its entries in the order its collation gave them. Under another collator version
// that order may no longer hold and lookups could miss rows, so the indexes on both Greek
// collations are built again. A file without the property counts as changed.
void rebuildIfCollatorChanged(Connection& connection) {
    const QString current = greekCollatorVersion();
    if (property(connection, collatorVersionProperty) == current)
        return;
    connection.upkeep([&] {
        connection.atomically([&] {
            connection.exec(QStringLiteral("REINDEX %1").arg(greekCollation));
            connection.exec(QStringLiteral("REINDEX %1").arg(greekKeyCollation));
            // Written in the same transaction as the rebuild, so that an interrupted one is done
            // again at the next call.
            setProperty(connection, collatorVersionProperty, current);
            // The commit raises the file change counter though no row has changed. This moves the
            // search index's marker along with it, or that index would seem out of step.
            noteWrite(connection);
        });
    });
}

QList<TableInfo> tableInfos(Connection& connection) {
    // SQLite's own tables and the search index's are the engine's internals, left out by
    // their exact names; any other table of the file is listed.
    static const QStringList internal =
        QStringList{QStringLiteral("sqlite_sequence"), QStringLiteral("sqlite_stat1"),
                    QStringLiteral("sqlite_stat4")} +
        searchIndexTables();
    // The system tables lead the list and the file's other tables follow in schema order.
    QStringList names = systemTables;
    {
        Statement user = connection.prepare(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid"));
        while (user.next()) {
            const QString name = user.text(0);
            if (!systemTables.contains(name, Qt::CaseInsensitive) &&
                !internal.contains(name, Qt::CaseInsensitive))
                names << name;
        }
    }
    QList<TableInfo> tables;
    Statement count =
        connection.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_xinfo(?1)"));
    for (const QString& name : names) {
        count.bind(1, name);
        count.next();
        const int fields = int(count.integer(0));
        count.reset();
        tables.append({name, fields, holdsDataOnly(connection, name)});
    }
    return tables;
}

bool tableExists(Connection& connection, const QString& table) {
    Statement statement = connection.prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    statement.bind(1, table);
    return statement.next();
}

std::optional<qint64> largestRowid(Connection& connection, const QString& table) {
    Statement last =
        connection.prepare(QStringLiteral("SELECT max(rowid) FROM %1").arg(quoteIdentifier(table)));
    // max() over an empty table gives one row holding Null, not zero rows, hence the isNull()
    // test. Rowids 3 and 7 give 7.
    if (!last.next() || last.isNull(0))
        return std::nullopt;
    return last.integer(0);
}

// Position is the place in the list, by which storedFields() sorts. This is a plain INSERT, so a
// field name already stored for the table makes it fail on the primary key.
void storeFields(Connection& connection, const QString& table, const QList<Field>& fields) {
    Statement statement = connection.prepare(QStringLiteral(
        "INSERT INTO zd_fields (TableName, Position, Name, Type, Size, Attributes, Required, "
        "AllowZeroLength) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        statement.bind(1, table);
        statement.bind(2, int(i));
        statement.bind(3, f.Name);
        statement.bind(4, f.Type);
        statement.bind(5, f.Size);
        statement.bind(6, f.Attributes);
        statement.bind(7, f.Required);
        statement.bind(8, f.AllowZeroLength);
        statement.run();
    }
}

// A table without entries gives an empty list, not an error.
QList<Field> storedFields(Connection& connection, const QString& table) {
    Statement statement = connection.prepare(QStringLiteral(
        "SELECT Name, Type, Size, Attributes, Required, AllowZeroLength FROM zd_fields "
        "WHERE TableName = ?1 ORDER BY Position"));
    statement.bind(1, table);
    QList<Field> fields;
    while (statement.next())
        fields.append({statement.text(0), int(statement.integer(1)), int(statement.integer(2)),
                       int(statement.integer(3)), statement.integer(4) != 0,
                       statement.integer(5) != 0});
    return fields;
}

// Looking first gives ObjectExists in place of a failed constraint; names that differ only in
// ASCII case count as the same. No index is made here: keepOrderIndexes() and keepSearchIndex()
// read the stored text when they are called.
void storeQuery(Connection& connection, const QString& name, const QString& text) {
    if (storedQuery(connection, name))
        fail(Err::ObjectExists, QStringLiteral("A query named '%1' already exists.").arg(name));
    writeEntry(connection, QStringLiteral("INSERT INTO zd_queries (Name, SQL) VALUES (?1, ?2)"),
               name, text);
}

std::optional<QString> storedQuery(Connection& connection, const QString& name) {
    return readEntry(connection, QStringLiteral("SELECT SQL FROM zd_queries WHERE Name = ?1"),
                     name);
}

QStringList textsOf(Connection& connection, const QString& sql, const QString& name) {
    Statement statement = connection.prepare(sql);
    statement.bind(1, name);
    QStringList texts;
    while (statement.next())
        texts << statement.text(0);
    return texts;
}

namespace {

// Table Phones and column Name give zd_order_Phones_Name. The name depends on nothing else, so
// queries with the same order column share one index.
QString orderIndexName(const QString& table, const QString& column) {
    return QStringLiteral("zd_order_%1_%2").arg(table, column);
}

// Gives the columns in index order, or an empty list when there is no such index, which callers
// take as the sign that it is missing.
QStringList indexColumns(Connection& connection, const QString& index) {
    return textsOf(connection,
                   QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"), index);
}

void appendOnce(QStringList& columns, const QString& name) {
    if (!columns.contains(name, Qt::CaseInsensitive))
        columns << name;
}

// The fields of the query's condition that the table holds, as the table spells them.
QStringList conditionFields(const QList<Field>& fields, const Translation& query) {
    QStringList names;
    for (const QString& name : query.whereNames)
        if (const Field* field = fieldNamed(fields, name))
            names << field->Name;
    return names;
}

bool readsTable(const Translation& query, const QString& table) {
    return query.table.compare(table, Qt::CaseInsensitive) == 0;
}

// The order indexes that the stored queries of `table` want, by name, with their columns.
QMap<QString, QStringList> wantedOrderIndexes(Connection& connection, const QString& table) {
    if (!tableExists(connection, table))
        return {};
    const QList<Field> fields = storedFields(connection, table);
    QList<Translation> queries;
    {
        Statement stored = connection.prepare(QStringLiteral("SELECT SQL FROM zd_queries"));
        while (stored.next())
            queries << translate(stored.text(0));
    }
    // The order column first; then the auto-increment key, which is the rowid that breaks ties,
    // so that walking the index gives a dynaset's order with no sort; then every field a
    // condition reads, so that a search tests its rows on the index alone.
    const auto key = std::find_if(fields.begin(), fields.end(), [](const Field& f) {
        return f.Type == dbLong && (f.Attributes & dbAutoIncrField);
    });
    QMap<QString, QStringList> columnsByIndex;
    for (const Translation& query : std::as_const(queries)) {
        const Field* order = fieldNamed(fields, query.orderColumn);
        // A query of another table, or one whose order column this table does not hold, wants no
        // index here.
        if (!order || !readsTable(query, table))
            continue;
        // With ID as the key, a query ordered by Name that tests City gives Name, ID, City. A
        // second one ordered by Name that tests Phone adds Phone at the end.
        QStringList& columns = columnsByIndex[orderIndexName(table, order->Name)];
        appendOnce(columns, order->Name);
        if (key != fields.end())
            appendOnce(columns, key->Name);
        for (const QString& name : conditionFields(fields, query))
            appendOnce(columns, name);
    }
    return columnsByIndex;
}

} // namespace

void keepOrderIndexes(Connection& connection, const QString& table) {
    const QMap<QString, QStringList> columnsByIndex = wantedOrderIndexes(connection, table);
    for (auto it = columnsByIndex.cbegin(); it != columnsByIndex.cend(); ++it) {
        const QStringList existing = indexColumns(connection, it.key());
        // The order of the columns counts as well as their names. An index that already fits is
        // kept, so a repeated call does not build it again.
        if (existing.join('\n').compare(it.value().join('\n'), Qt::CaseInsensitive) == 0)
            continue;
        QStringList quoted;
        for (const QString& column : it.value())
            quoted << quoteIdentifier(column);
        // The new index takes the same name, so the old one has to go first.
        if (!existing.isEmpty())
            connection.exec(QStringLiteral("DROP INDEX %1").arg(quoteIdentifier(it.key())));
        // No COLLATE is given, so each column sorts by the collation its table declares for it.
        connection.exec(
            QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                .arg(quoteIdentifier(it.key()), quoteIdentifier(table), quoted.join(", ")));
    }
}

// The names are worked out from the stored queries and fields, so this has to run while the table
// and those entries still exist. A wanted index may not have been made yet, hence IF EXISTS.
void dropOrderIndexes(Connection& connection, const QString& table) {
    for (const QString& index : wantedOrderIndexes(connection, table).keys())
        connection.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteIdentifier(index)));
}

// Leaves out the order column itself: an index on Name, ID, City gives ID, City. Without an index
// the list is empty.
QStringList orderIndexFields(Connection& connection, const QString& table, const QString& column) {
    return indexColumns(connection, orderIndexName(table, column)).mid(1);
}

bool orderIndexCovers(Connection& connection, const Translation& query) {
    const QList<Field> fields = storedFields(connection, query.table);
    const Field* order = fieldNamed(fields, query.orderColumn);
    if (!order)
        return false;
    const QStringList columns = indexColumns(connection, orderIndexName(query.table, order->Name));
    const QStringList read = conditionFields(fields, query);
    // all_of() is true for a query without a condition, so the test for columns is what keeps a
    // missing index from counting as one that covers it.
    return !columns.isEmpty() && std::all_of(read.begin(), read.end(), [&](const QString& name) {
        return columns.contains(name, Qt::CaseInsensitive);
    });
}

} // namespace engine
