// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverschema.h"

#include "constants.h"
#include "dialect.h"
#include "failure.h"
#include "fieldrules.h"
#include "serversession.h"

#include <QCoreApplication>

namespace engine {

namespace {

// createBookSchema stores this in zd_properties under the name 'version', next to the book's
// locale.
const QString bookVersion = QStringLiteral("3.0");
// These names are also joined into a PostgreSQL array literal, {zd_properties,zd_fields,...}, for
// hasForeignCode, which works without quoting because they hold no commas, quotes or spaces.
const QStringList catalogueTables = {QStringLiteral("zd_properties"), QStringLiteral("zd_fields"),
                                     QStringLiteral("zd_indexes"), QStringLiteral("zd_queries")};

// Identifiers cannot travel as $1 parameters, so they are spliced into the statement text. Each
// part is quoted by itself, which keeps a dot or a capital letter inside a name from changing what
// it refers to.
QString qualified(ServerSession& session, const QString& schema, const QString& name) {
    return session.quoteIdentifier(schema) + '.' + session.quoteIdentifier(name);
}

// hasForeignCode compares this text with the function body stored on the server, character for
// character. Changing even a space here makes requireBookSchema refuse the books created before
// the change. The channel is the schema's name and the payload is empty; RETURN NULL is enough
// because the result of an AFTER trigger is ignored.
const QString notifyBody =
    QStringLiteral("BEGIN PERFORM pg_catalog.pg_notify(TG_TABLE_SCHEMA, ''); RETURN NULL; END");

// Whatever the server runs on a write runs with the writer's rights: a trigger, rule or row
// policy on a book's table, or a check, default, index or column type calling a function or
// operator outside pg_catalog, is someone else's code. Only the engine's own notice trigger,
// unchanged, may be there.
bool hasForeignCode(ServerSession& session, const QString& schema) {
    // One query answers with one boolean. "book" holds the schema's ordinary tables, "part" adds
    // their indexes, constraints and defaults, and "outside" lists functions, operators and types
    // not in pg_catalog; joining the last two through pg_depend finds parts that call outside
    // code. Since "book" keeps only relkind 'r', the first EXISTS separately catches a view or
    // other relation standing under a book table's name. The notice trigger is excepted only if
    // its name, schema, function, body, language and lack of SECURITY DEFINER all match.
    return session
        .exec(
            QStringLiteral(
                "WITH book AS (SELECT c.oid, c.relrowsecurity FROM pg_catalog.pg_class c JOIN "
                "pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = $1 AND "
                "c.relkind = 'r'), "
                "part AS (SELECT 'pg_catalog.pg_class'::pg_catalog.regclass AS classid, oid AS "
                "objid FROM book "
                "UNION ALL SELECT 'pg_catalog.pg_class'::pg_catalog.regclass, indexrelid FROM "
                "pg_catalog.pg_index WHERE indrelid IN (SELECT oid FROM book) "
                "UNION ALL SELECT 'pg_catalog.pg_constraint'::pg_catalog.regclass, oid FROM "
                "pg_catalog.pg_constraint WHERE conrelid IN (SELECT oid FROM book) "
                "UNION ALL SELECT 'pg_catalog.pg_attrdef'::pg_catalog.regclass, oid FROM "
                "pg_catalog.pg_attrdef WHERE adrelid IN (SELECT oid FROM book)), "
                "outside AS (SELECT 'pg_catalog.pg_proc'::pg_catalog.regclass AS classid, oid "
                "FROM pg_catalog.pg_proc WHERE pronamespace <> "
                "'pg_catalog'::pg_catalog.regnamespace "
                "UNION ALL SELECT 'pg_catalog.pg_operator'::pg_catalog.regclass, oid FROM "
                "pg_catalog.pg_operator WHERE oprnamespace <> "
                "'pg_catalog'::pg_catalog.regnamespace "
                "UNION ALL SELECT 'pg_catalog.pg_type'::pg_catalog.regclass, oid FROM "
                "pg_catalog.pg_type WHERE typnamespace <> 'pg_catalog'::pg_catalog.regnamespace) "
                "SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace "
                "n ON n.oid = c.relnamespace WHERE n.nspname = $1 AND c.relkind <> 'r' AND "
                "c.relname IN (SELECT table_name FROM %1 UNION ALL SELECT "
                "pg_catalog.unnest($3::pg_catalog.text[]))) "
                "OR EXISTS (SELECT 1 FROM book WHERE relrowsecurity) "
                "OR EXISTS (SELECT 1 FROM pg_catalog.pg_policy WHERE polrelid IN (SELECT oid FROM "
                "book)) "
                "OR EXISTS (SELECT 1 FROM pg_catalog.pg_rewrite r JOIN pg_catalog.pg_class c ON "
                "c.oid = r.ev_class WHERE c.relkind <> 'v' AND r.ev_class IN (SELECT oid FROM "
                "book)) "
                "OR EXISTS (SELECT 1 FROM pg_catalog.pg_trigger t LEFT JOIN pg_catalog.pg_proc p "
                "ON p.oid = t.tgfoid LEFT JOIN pg_catalog.pg_namespace pn ON pn.oid = "
                "p.pronamespace WHERE t.tgrelid IN (SELECT oid FROM book) AND NOT t.tgisinternal "
                "AND NOT (t.tgname = 'zd_changed' AND pn.nspname = $1 AND p.proname = "
                "'zd_notify' AND p.prosrc = $2 AND NOT p.prosecdef AND p.prolang = (SELECT oid "
                "FROM pg_catalog.pg_language WHERE lanname = 'plpgsql'))) "
                "OR EXISTS (SELECT 1 FROM pg_catalog.pg_depend d JOIN part ON part.classid = "
                "d.classid AND part.objid = d.objid JOIN outside o ON o.classid = d.refclassid "
                "AND o.oid = d.refobjid)")
                .arg(qualified(session, schema, QStringLiteral("zd_fields"))),
            {schema, notifyBody, '{' + catalogueTables.join(',') + '}'})
        .value(0, 0)
        .toBool();
}

// Only these fields get a zd_fold_ column with its trigram index, the check against empty text,
// and a zd_order_ column when a stored query sorts by them.
bool isTextField(const Field& field) {
    return field.Type == dbText;
}

// pg_trgm's operator class lives in whichever schema the extension was made in.
QString trigramOperatorClass(ServerSession& session) {
    // Gives an empty string while the extension is not installed, so it can be asked both before
    // and after the attempt to create it.
    const auto schemaOfTrgm = [&] {
        const ServerResult found = session.exec(QStringLiteral(
            "SELECT n.nspname FROM pg_catalog.pg_extension e JOIN pg_catalog.pg_namespace n "
            "ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm'"));
        return found.rows() ? found.value(0, 0).toString() : QString();
    };
    QString schema = schemaOfTrgm();
    // Creating an extension takes rights that many users lack, so it is tried only when the lookup
    // found none. In PostgreSQL a failed statement also spoils the transaction it runs in, which
    // matters to a caller that has one open.
    if (schema.isEmpty()) {
        try {
            session.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"));
        } catch (const EngineError&) {
            fail(Err::CannotOpen,
                 QCoreApplication::translate(
                     "engine", "The database on the server lacks the extension pg_trgm, and you "
                               "may not add it. Ask the server's administrator to run "
                               "CREATE EXTENSION pg_trgm in it."));
        }
        // CREATE EXTENSION puts its objects in a schema chosen by the session's settings, so the
        // place is looked up again rather than assumed.
        schema = schemaOfTrgm();
    }
    // With the schema spelled out, the indexes can be created whatever the session's search_path
    // is.
    return session.quoteIdentifier(schema) + QStringLiteral(".gin_trgm_ops");
}

// Every type but dbLong becomes text with a length check. A text field City of size 50 that is
// neither required nor allowed to be empty gets a check zd_size_City that char_length is at most
// 50 and a check zd_zero_City that it is not ''. The length counts characters, not bytes.
QString columnDefinition(ServerSession& session, const Field& field) {
    const QString name = session.quoteIdentifier(field.Name);
    QString column = name;
    // BY DEFAULT lets an insert supply its own number instead of the generated one, which ALWAYS
    // would refuse without an override.
    if (field.Type == dbLong)
        column += (field.Attributes & dbAutoIncrField)
                      ? QStringLiteral(" integer GENERATED BY DEFAULT AS IDENTITY")
                      : QStringLiteral(" integer");
    else
        column += QStringLiteral(" text CONSTRAINT %1 CHECK (pg_catalog.char_length(%2) <= %3)")
                      .arg(session.quoteIdentifier("zd_size_" + field.Name), name)
                      .arg(field.Size);
    if (isTextField(field) && !field.AllowZeroLength)
        column += QStringLiteral(" CONSTRAINT %1 CHECK (%2 <> '')")
                      .arg(session.quoteIdentifier("zd_zero_" + field.Name), name);
    // A check constraint passes when its result is null, so neither check above stops a missing
    // value; only NOT NULL does.
    if (field.Required)
        column += QStringLiteral(" NOT NULL");
    return column;
}

// The table name is compared exactly, letter case included. A name the catalogue does not hold
// gives an empty list, not an error, so a name typed by a user should go through catalogueTable
// first.
QList<Field> catalogueFields(ServerSession& session, const QString& schema, const QString& table) {
    // No table has more fields than a file's may.
    const ServerResult rows = session.exec(
        QStringLiteral("SELECT name, type, size, attributes, required, allow_zero_length FROM %1 "
                       "WHERE table_name = $1 ORDER BY position LIMIT 100")
            .arg(qualified(session, schema, QStringLiteral("zd_fields"))),
        {table});
    QList<Field> fields;
    for (int row = 0; row < rows.rows(); ++row) {
        // The column numbers below follow the SELECT list above, from 0 for name to 5 for
        // allow_zero_length; a change to one needs the same change to the other.
        Field field;
        field.Name = rows.value(row, 0).toString();
        field.Type = rows.value(row, 1).toInt();
        field.Size = rows.value(row, 2).toInt();
        field.Attributes = rows.value(row, 3).toInt();
        field.Required = rows.value(row, 4).toBool();
        field.AllowZeroLength = rows.value(row, 5).toBool();
        fields << field;
    }
    return fields;
}

// The catalogue's spelling of a user table named in any letter case; empty when there is none.
QString catalogueTable(ServerSession& session, const QString& schema, const QString& table) {
    // A table is known to the catalogue only through the rows of its fields. There is one row per
    // field, hence LIMIT 1 to get the name once.
    const ServerResult found = session.exec(
        QStringLiteral("SELECT table_name FROM %1 WHERE pg_catalog.lower(table_name) = "
                       "pg_catalog.lower($1) LIMIT 1")
            .arg(qualified(session, schema, QStringLiteral("zd_fields"))),
        {table});
    return found.rows() ? found.value(0, 0).toString() : QString();
}

// Gives the columns the server really has, the zd_ ones included, in the order they were added.
// Letter case counts, and an absent table gives an empty list.
QStringList serverColumns(ServerSession& session, const QString& schema, const QString& table) {
    const ServerResult rows = session.exec(
        QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                       "$1 AND table_name = $2 ORDER BY ordinal_position"),
        {schema, table});
    QStringList columns;
    for (int row = 0; row < rows.rows(); ++row)
        columns << rows.value(row, 0).toString();
    return columns;
}

// The test is for lower case only, as the engine writes its prefix; requireServerName refuses the
// prefix in any letter case, so a user's field cannot come close to it.
bool isHiddenColumn(const QString& column) {
    return column.startsWith(QLatin1String("zd_"));
}

// One row is enough to know, so a large table is not counted.
bool tableIsEmpty(ServerSession& session, const QString& schema, const QString& table) {
    return session
               .exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1")
                         .arg(qualified(session, schema, table)))
               .rows() == 0;
}

// The text fields of `table` that a stored query orders by: each gets its order key column.
QStringList orderedByQueries(ServerSession& session, const QString& schema, const QString& table,
                             const QList<Field>& fields) {
    // The queries of the whole book are read and each is translated again, because zd_queries
    // keeps only the text and not the table or order column it names.
    const ServerResult queries = session.exec(
        QStringLiteral("SELECT sql FROM %1").arg(qualified(session, schema, "zd_queries")));
    QStringList ordered;
    for (int row = 0; row < queries.rows(); ++row) {
        const Translation query = translate(queries.value(row, 0).toString());
        if (query.table.compare(table, Qt::CaseInsensitive) != 0 || query.orderColumn.isEmpty())
            continue;
        // A query may name a column the table lacks, which gives null here. Integer fields are
        // passed over since the server sorts them itself, and a field that two queries order by is
        // listed once, in the catalogue's spelling.
        const Field* order = fieldNamed(fields, query.orderColumn);
        if (order && isTextField(*order) && !ordered.contains(order->Name))
            ordered << order->Name;
    }
    return ordered;
}

// The new column is null in rows already there, so both callers use this only on a table without
// rows. It fails if the column exists, which storeBookQuery checks beforehand.
void addOrderColumn(ServerSession& session, const QString& schema, const QString& table,
                    const QString& field) {
    const QString name = qualified(session, schema, table);
    const QString column = session.quoteIdentifier("zd_order_" + field);
    // bytea values compare byte by byte, so the order does not depend on the server's collation.
    session.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 bytea").arg(name, column));
    // zd_key comes second to give rows with equal order keys a fixed order, so that a page can
    // start exactly after the last row of the one before.
    session.exec(QStringLiteral("CREATE INDEX ON %1 (%2, zd_key)").arg(name, column));
}

// The server cuts every name at 63 bytes, so two long names could become one, and the names
// starting with zd_ are the engine's own: its catalogue tables and the columns beside a field.
// A field's name also names the columns beside it, the longest as zd_order_<field>.
void requireServerName(const QString& name, bool namesColumns = false) {
    // zd_order_ takes 9 bytes, which leaves 54 for a field's name. The zd_fold_, zd_size_ and
    // zd_zero_ prefixes take 8, so a name that fits the longest fits them too.
    const qsizetype room = namesColumns ? 63 - QLatin1String("zd_order_").size() : 63;
    if (name.startsWith(QLatin1String("zd_"), Qt::CaseInsensitive))
        fail(Err::InvalidName,
             QCoreApplication::translate("engine", "'%1' cannot be a name in a phone book on a "
                                                   "server: names starting with zd_ are the "
                                                   "program's own.")
                 .arg(name));
    // The limit is in bytes of UTF-8, not characters: a field name of 27 letters é takes 54 bytes
    // and fits, one of 28 takes 56 and is refused.
    if (name.toUtf8().size() > room)
        fail(Err::InvalidName,
             QCoreApplication::translate("engine",
                                         "The name '%1' is too long for a phone book on a server.")
                 .arg(name));
}

} // namespace

// Makes an empty book: the four catalogue tables, the version and locale, and the notice function.
// The tables of entries come later through createBookTable, whose triggers need that function to
// exist.
void createBookSchema(ServerSession& session, const QString& schema, const QString& locale) {
    trigramOperatorClass(session); // a server without it is refused before anything is made
    // PostgreSQL can roll back schema changes as well as data, so with everything in one block a
    // failure part way leaves no half-made book behind.
    session.atomically([&] {
        const bool exists = session
                                .exec(QStringLiteral("SELECT 1 FROM pg_catalog.pg_namespace "
                                                     "WHERE nspname = $1"),
                                      {schema})
                                .rows() > 0;
        if (exists)
            fail(Err::DatabaseExists,
                 QCoreApplication::translate("engine", "There is a phone book '%1' in this "
                                                       "database already.")
                     .arg(schema));
        session.exec(QStringLiteral("CREATE SCHEMA %1").arg(session.quoteIdentifier(schema)));
        const auto table = [&](const QString& name) { return qualified(session, schema, name); };
        session.exec(QStringLiteral("CREATE TABLE %1 (name text PRIMARY KEY, value text NOT NULL)")
                         .arg(table("zd_properties")));
        // The key allows a field name once per table, and position brings the fields back in their
        // defined order. Type and attributes are the engine's own numbers, which catalogueFields
        // reads back unchanged.
        session.exec(
            QStringLiteral(
                "CREATE TABLE %1 (table_name text NOT NULL, position integer NOT NULL, name text "
                "NOT "
                "NULL, type integer NOT NULL, size integer NOT NULL, attributes integer NOT NULL, "
                "required boolean NOT NULL, allow_zero_length boolean NOT NULL, PRIMARY KEY "
                "(table_name, name))")
                .arg(table("zd_fields")));
        // The key is the name alone, so an index name is used once in the whole book and not once
        // per table, as the server also requires within a schema.
        session.exec(QStringLiteral("CREATE TABLE %1 (name text PRIMARY KEY, table_name text NOT "
                                    "NULL, fields text[] NOT NULL, is_primary boolean NOT NULL, "
                                    "is_unique boolean NOT NULL)")
                         .arg(table("zd_indexes")));
        session.exec(QStringLiteral("CREATE TABLE %1 (name text PRIMARY KEY, sql text NOT NULL)")
                         .arg(table("zd_queries")));
        session.exec(QStringLiteral("INSERT INTO %1 (name, value) VALUES ('version', $1), "
                                    "('locale', $2)")
                         .arg(table("zd_properties")),
                     {bookVersion, locale});
        // Open lists follow the book by this channel; nothing but the schema's name goes out.
        session.exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql SET "
                                    "search_path = pg_catalog AS $$%2$$")
                         .arg(table("zd_notify"), notifyBody));
    });
}

void dropBookSchema(ServerSession& session, const QString& schema) {
    // SET LOCAL lasts only until the transaction ends, so it has to share one with the drop it
    // quiets.
    session.atomically([&] {
        // The server would list every table it drops with the schema on standard error.
        session.exec(QStringLiteral("SET LOCAL client_min_messages = warning"));
        // A schema that still holds tables can be dropped only with CASCADE. A missing schema is
        // passed over without an error.
        session.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE")
                         .arg(session.quoteIdentifier(schema)));
    });
}

// The checks run in a needed order: the schema exists, its tables can be read, and only then are
// they searched for foreign code, since that search itself reads zd_fields.
void requireBookSchema(ServerSession& session, const QString& schema) {
    const ServerResult found =
        session.exec(QStringLiteral("SELECT pg_catalog.has_schema_privilege(oid, 'USAGE') FROM "
                                    "pg_catalog.pg_namespace WHERE nspname = $1"),
                     {schema});
    if (found.rows() == 0)
        fail(Err::FileNotFound,
             QCoreApplication::translate("engine", "There is no phone book '%1' in this database "
                                                   "on the server.")
                 .arg(schema));
    // Every table of the book, the catalogue's and the entries' alike, must be readable.
    const bool readable =
        found.value(0, 0).toBool() &&
        session
            .exec(QStringLiteral("SELECT pg_catalog.bool_and(pg_catalog.has_table_privilege(c.oid, "
                                 "'SELECT')) FROM pg_catalog.pg_class c JOIN "
                                 "pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE "
                                 "n.nspname = $1 AND c.relkind = 'r'"),
                  {schema})
            .value(0, 0)
            .toBool();
    // For a schema without tables bool_and gives null, which toBool turns into false, so it is
    // refused here as well.
    if (!readable)
        fail(Err::CannotOpen,
             QCoreApplication::translate("engine", "You have no rights to the phone book '%1' on "
                                                   "the server. Ask its administrator for them.")
                 .arg(schema));
    if (hasForeignCode(session, schema))
        fail(Err::CannotOpen,
             QCoreApplication::translate(
                 "engine", "The phone book '%1' on the server is not opened: someone added code "
                           "to its tables (a trigger, rule, policy or function) that would run "
                           "with your rights. Ask its administrator to remove it.")
                 .arg(schema));
}

// Asks only about the tables of entries that zd_fields lists, not the catalogue's own, so a user
// who may edit entries but not the book's structure still counts as a writer. One missing right on
// one table makes the answer false, and so does a book without tables, where bool_and gives null.
bool bookWritable(ServerSession& session, const QString& schema) {
    const ServerResult writable = session.exec(
        QStringLiteral("SELECT pg_catalog.bool_and(pg_catalog.has_table_privilege(c.oid, "
                       "'INSERT') AND pg_catalog.has_table_privilege(c.oid, 'UPDATE') AND "
                       "pg_catalog.has_table_privilege(c.oid, 'DELETE')) FROM pg_catalog.pg_class "
                       "c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE "
                       "n.nspname = $1 AND c.relkind = 'r' AND c.relname IN (SELECT table_name "
                       "FROM %1)")
            .arg(qualified(session, schema, QStringLiteral("zd_fields"))),
        {schema});
    return writable.value(0, 0).toBool();
}

void createBookTable(ServerSession& session, const QString& schema, const TableDef& table) {
    // The catalogue is searched without regard to letter case, so Entries and ENTRIES cannot both
    // exist, though quoted names on the server would allow it.
    if (!catalogueTable(session, schema, table.Name()).isEmpty())
        fail(Err::TableExists, QStringLiteral("The table '%1' already exists.").arg(table.Name()));
    // The names are all checked before the first statement that creates something, so a bad field
    // name leaves nothing behind.
    requireServerName(table.Name());
    for (const Field& field : table.Fields())
        requireServerName(field.Name, true);
    // This may add the extension, or fail for lack of rights, so it too comes before the table is
    // made.
    const QString trigram = trigramOperatorClass(session);
    const QString name = qualified(session, schema, table.Name());
    QStringList columns;
    for (const Field& field : table.Fields())
        columns << columnDefinition(session, field);
    // zd_key identifies a row even when the table has a counter field of its own, and is the
    // server's only PRIMARY KEY. zd_version starts at 1 and lets a save tell whether the row is
    // still the one that was read.
    columns << QStringLiteral("zd_key bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
            << QStringLiteral("zd_version bigint NOT NULL DEFAULT 1");
    for (const Field& field : table.Fields())
        if (isTextField(field))
            columns << session.quoteIdentifier("zd_fold_" + field.Name) + QStringLiteral(" text");
    session.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(", ")));
    // These indexes serve searches for a part of a text, which an ordinary B-tree index cannot do.
    for (const Field& field : table.Fields())
        if (isTextField(field))
            session.exec(QStringLiteral("CREATE INDEX ON %1 USING gin (%2 %3)")
                             .arg(name, session.quoteIdentifier("zd_fold_" + field.Name), trigram));
    // A query may be stored before its table exists, and its order column is then added here.
    // storeBookQuery covers the opposite order, with the table there first.
    for (const QString& field : orderedByQueries(session, schema, table.Name(), table.Fields()))
        addOrderColumn(session, schema, table.Name(), field);
    // One statement sends one notice, however many rows it changes. The trigger's and function's
    // names must stay as hasForeignCode expects them, or the engine would refuse its own table.
    session.exec(QStringLiteral("CREATE TRIGGER zd_changed AFTER INSERT OR UPDATE OR DELETE ON %1 "
                                "FOR EACH STATEMENT EXECUTE FUNCTION %2()")
                     .arg(name, qualified(session, schema, QStringLiteral("zd_notify"))));
    // Positions count from 0 in the order of the definition, which is also the order of the
    // columns on the server; bookTables relies on the two agreeing.
    int position = 0;
    for (const Field& field : table.Fields())
        session.exec(QStringLiteral("INSERT INTO %1 (table_name, position, name, type, size, "
                                    "attributes, required, allow_zero_length) VALUES ($1, $2, $3, "
                                    "$4, $5, $6, $7, $8)")
                         .arg(qualified(session, schema, QStringLiteral("zd_fields"))),
                     {table.Name(), position++, field.Name, field.Type, field.Size,
                      field.Attributes, field.Required, field.AllowZeroLength});
}

// The fields are matched against the catalogue first, and the server is given the names found
// there rather than the caller's spelling.
void createBookIndex(ServerSession& session, const QString& schema, const QString& table,
                     const Index& index) {
    const QList<Field> fields = catalogueFields(session, schema, table);
    QStringList columns;
    QStringList names;
    for (const Field& named : index.Fields) {
        const Field& field = indexedField(fields, index, named.Name, table);
        columns << session.quoteIdentifier(field.Name);
        names << field.Name;
    }
    // No column is named after an index, so its name may use the full 63 bytes.
    requireServerName(index.Name);
    const QString indexes = qualified(session, schema, QStringLiteral("zd_indexes"));
    // The key of zd_indexes tells letter cases apart, so this query is what keeps two names
    // differing only in case from both being used.
    if (session
            .exec(QStringLiteral("SELECT 1 FROM %1 WHERE pg_catalog.lower(name) = "
                                 "pg_catalog.lower($1)")
                      .arg(indexes),
                  {index.Name})
            .rows())
        fail(Err::IndexExists, QStringLiteral("The index '%1' already exists.").arg(index.Name));
    // A primary index counts as unique even if it is not marked so. It becomes a UNIQUE constraint
    // because the table's PRIMARY KEY is already taken by zd_key.
    const bool unique = index.Primary || index.Unique;
    if (unique)
        session.exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 UNIQUE (%3)")
                         .arg(qualified(session, schema, table),
                              session.quoteIdentifier(index.Name), columns.join(", ")));
    else
        session.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                         .arg(session.quoteIdentifier(index.Name),
                              qualified(session, schema, table), columns.join(", ")));
    // The server sees no difference between a primary and a unique index, so is_primary is
    // recorded only here.
    session.exec(QStringLiteral("INSERT INTO %1 (name, table_name, fields, is_primary, is_unique) "
                                "VALUES ($1, $2, pg_catalog.string_to_array($3, ','), $4, $5)")
                     .arg(indexes),
                 {index.Name, table, names.join(','), index.Primary, unique});
}

void storeBookQuery(ServerSession& session, const QString& schema, const QString& name,
                    const QString& text) {
    // bookQuery ignores letter case, so a name that differs only in case is refused too.
    if (bookQuery(session, schema, name))
        fail(Err::ObjectExists, QStringLiteral("A query named '%1' already exists.").arg(name));
    // Translated before the insert, so if translate throws, the text has not been stored.
    const Translation query = translate(text);
    session.exec(QStringLiteral("INSERT INTO %1 (name, sql) VALUES ($1, $2)")
                     .arg(qualified(session, schema, QStringLiteral("zd_queries"))),
                 {name, text});
    // The order key is written by the engine with every row; for rows already there the
    // engine would have to compute it for each, so a filled table is ordered by the engine.
    const QString table = catalogueTable(session, schema, query.table);
    // An empty name means the query's table is not made yet; createBookTable will add the order
    // column when it is.
    if (table.isEmpty() || !tableIsEmpty(session, schema, table))
        return;
    // Another query may have brought the same order column earlier, and adding it twice would
    // fail. The loop below reads the stored queries again, so the insert above has to come first
    // for the new one to be among them.
    const QStringList columns = serverColumns(session, schema, table);
    for (const QString& field :
         orderedByQueries(session, schema, table, catalogueFields(session, schema, table)))
        if (!columns.contains("zd_order_" + field))
            addOrderColumn(session, schema, table, field);
}

// There are three outcomes: the text, nullopt when no query has the name in any letter case, or a
// failure when the text is over 100,000 bytes.
std::optional<QString> bookQuery(ServerSession& session, const QString& schema,
                                 const QString& name) {
    // A file's statements are bounded as much; a larger text is not even fetched.
    constexpr int longestQuery = 100'000;
    const ServerResult found = session.exec(
        QStringLiteral("SELECT CASE WHEN pg_catalog.octet_length(sql) <= $2 THEN sql END FROM %1 "
                       "WHERE pg_catalog.lower(name) = pg_catalog.lower($1) LIMIT 1")
            .arg(qualified(session, schema, QStringLiteral("zd_queries"))),
        {name, longestQuery});
    if (!found.rows())
        return std::nullopt;
    const QVariant text = found.value(0, 0);
    // The sql column is NOT NULL, so a null can come only from the CASE above and means the text
    // is too long.
    if (!text.isValid())
        fail(Err::ResourceExceeded,
             QCoreApplication::translate("engine", "The query '%1' of the phone book '%2' on the "
                                                   "server is larger than the engine allows.")
                 .arg(name, schema));
    return text.toString();
}

// The catalogue's own tables come first, then the tables of entries by name. The last value of
// each tells whether the table on the server matches its catalogue.
QList<TableInfo> bookTables(ServerSession& session, const QString& schema) {
    QList<TableInfo> tables;
    for (const QString& catalogue : catalogueTables)
        tables << TableInfo{
            catalogue, static_cast<int>(serverColumns(session, schema, catalogue).size()), true};
    const ServerResult names = session.exec(
        // More than any phone book holds is not listed, nor read table by table.
        QStringLiteral("SELECT table_name FROM %1 GROUP BY table_name ORDER BY table_name "
                       "LIMIT 100")
            .arg(qualified(session, schema, QStringLiteral("zd_fields"))));
    for (int row = 0; row < names.rows(); ++row) {
        const QString table = names.value(row, 0).toString();
        QStringList fields;
        for (const Field& field : catalogueFields(session, schema, table))
            fields << field.Name;
        QStringList visible = serverColumns(session, schema, table);
        // The engine's columns have to go before the comparison, which depends on order as well as
        // names. With the fields Name and City, columns Name, City, zd_key and zd_fold_Name leave
        // a match; an added column Age, or City before Name, does not.
        visible.removeIf(isHiddenColumn);
        // A column the catalogue does not know, or a field the table lacks, was made by
        // another hand.
        tables << TableInfo{table, static_cast<int>(fields.size()), visible == fields};
    }
    return tables;
}

void loadIntoTable(ServerSession& session, const ServerTable& table,
                   const std::function<void()>& load) {
    // Asked before the load, since afterwards the table would no longer look empty. A table that
    // had rows already is not analysed here, and neither is one whose load throws.
    const bool empty = tableIsEmpty(session, table.schema, table.name);
    load();
    // The planner's statistics of the table as filled, not as the empty table it was: a new
    // book's first searches are planned as those after the server's own analysis a minute
    // later.
    if (empty)
        session.exec(
            QStringLiteral("ANALYZE %1").arg(qualified(session, table.schema, table.name)));
}

// Takes the table's name in any letter case and goes on with the catalogue's spelling, which the
// exact comparisons of catalogueFields and serverColumns need.
ServerTable bookTable(ServerSession& session, const QString& schema, const QString& table) {
    const QString name = catalogueTable(session, schema, table);
    if (name.isEmpty())
        fail(Err::TableNotFound,
             QStringLiteral("The engine cannot find the table '%1' in the phone book '%2'.")
                 .arg(table, schema));
    ServerTable found;
    found.schema = schema;
    found.name = name;
    found.fields = catalogueFields(session, schema, name);
    // The server's columns, not the stored queries, decide which fields have an order key. A query
    // stored when its table already had rows added no column, so its field is left out of
    // orderedFields unless an earlier query brought one.
    const QStringList columns = serverColumns(session, schema, name);
    for (const Field& field : std::as_const(found.fields))
        if (columns.contains("zd_order_" + field.Name))
            found.orderedFields << field.Name;
    return found;
}

} // namespace engine
