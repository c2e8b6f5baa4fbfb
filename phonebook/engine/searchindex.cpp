// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "searchindex.h"

#include "catalog.h"
#include "connection.h"
#include "constants.h"
#include "dialect.h"
#include "errors.h"
#include "fold.h"
#include "pattern.h"

#include <QHash>
#include <QRegularExpression>
#include <set>
#include <unicode/uchar.h>

namespace engine {

namespace {

// Keeps an FTS5 trigram index of the text fields that one table's stored queries test with LIKE,
// so that a search tests only the rows that can match. build() fills it and records the table, the
// fields, the fold and a marker among the file's properties; indexState() and inStep() compare
// these with the file. A writer takes indexedRow() before it changes a row and calls reindexRow()
// after, in one transaction. searchCandidates() does not look at the marker, so searchIndexReady()
// or searchIndexInStep() has to be asked first.
const QString indexTable = QStringLiteral("zd_search");
const QString tableKey = QStringLiteral("SearchTable");
const QString fieldsKey = QStringLiteral("SearchFields");
const QString foldKey = QStringLiteral("SearchFold");
const QString markerKey = QStringLiteral("SearchMarker");

// Trigrams of the folded text, exactly as folded (the text is folded already); a column's
// trigrams are kept without their positions, which a search does not need since every
// candidate is tested with the real LIKE.
QString createSql(int columns) {
    // Two columns give "c0, c1"; the fields' own names are kept under fieldsKey. readIndexState()
    // compares this text with the one in the file's schema, so a change here, even of a space,
    // makes an existing index unsound and due for a rebuild.
    QStringList names;
    for (int i = 0; i < columns; ++i)
        names << QStringLiteral("c%1").arg(i);
    return QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='', detail=column, "
                          "tokenize='trigram case_sensitive 1')")
        .arg(indexTable, names.join(", "));
}

// The fold follows ICU's character data: another Unicode version may fold otherwise.
QString foldVersion() {
    UVersionInfo version;
    u_getUnicodeVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return QString::fromLatin1(text);
}

// Writes code points as UTF-8. U+03B1 takes two bytes: 0xC0 | 0x0E is 0xCE and 0x80 | 0x31 is
// 0xB1. U+20AC takes three, E2 82 AC.
QByteArray utf8Of(const fold::Folded& folded) {
    QByteArray out;
    out.reserve(qsizetype(folded.size()));
    for (char32_t c : folded) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD; // the same for a text and a pattern, and candidates are tested anyway
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

QByteArray foldedUtf8(std::string_view utf8) {
    thread_local fold::Folded folded; // reused: no allocation once it has grown
    fold::foldUtf8(folded, utf8);
    return utf8Of(folded);
}

// The rowid is column 0 and the fields follow from column 1, which foldedFields() counts on.
QString selectFieldsSql(const QString& table, const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted << quoteIdentifier(field);
    return QStringLiteral("SELECT rowid, %1 FROM %2")
        .arg(quoted.join(", "), quoteIdentifier(table));
}

// What the file says its index holds.
struct IndexState {
    QString table;
    QStringList fields;
    bool sound = false; // made by the engine, for this fold
    QString rowSql;     // reads the fields of one row
};

IndexState readIndexState(Connection& connection) {
    IndexState state;
    state.table = property(connection, tableKey).value_or(QString());
    state.fields = property(connection, fieldsKey).value_or(QString()).split('\n');
    Statement schema = connection.prepare(
        QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1"));
    schema.bind(1, indexTable);
    // A missing zd_search ends the test at next(), before text(0) is read. Other columns, another
    // tokenizer or another Unicode version make the index unsound, since its trigrams could differ
    // from those a search asks for.
    state.sound = !state.table.isEmpty() && schema.next() &&
                  schema.text(0) == createSql(int(state.fields.size())) &&
                  property(connection, foldKey) == foldVersion();
    state.rowSql = selectFieldsSql(state.table, state.fields) + QStringLiteral(" WHERE rowid = ?1");
    return state;
}

// Read once for many writes of a bulk load; a commit (the data version) or rollback drops it.
IndexState indexState(Connection& connection) {
    Connection::IndexCache& cache = connection.indexCache();
    const qint64 version = connection.dataVersion();
    if (!cache.state || cache.dataVersion != version)
        cache = {version, std::make_shared<const IndexState>(readIndexState(connection))};
    return *static_cast<const IndexState*>(cache.state.get());
}

bool indexes(const IndexState& state, const QString& table) {
    return state.sound && state.table.compare(table, Qt::CaseInsensitive) == 0;
}

// Tells whether a program that does not keep the index has written since. If marker and counter
// are both 42 and such a program commits, the counter becomes 43 and the two differ until build()
// runs. A negative counter is never in step, which is why the marker -1 of reindexRow() matches
// nothing.
bool inStep(Connection& connection) {
    // In write-ahead mode (set by another program) a commit leaves the counter as it was.
    Statement mode = connection.prepare(QStringLiteral("PRAGMA journal_mode"));
    if (!mode.next() || mode.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        return false;
    mode.reset();
    const std::optional<QString> marker = property(connection, markerKey);
    const qint64 counter = connection.fileChangeCounter();
    return marker && counter >= 0 && marker->toLongLong() == counter;
}

// The text fields of `table` that its stored queries test with LIKE, in the table's order.
QStringList searchedFields(Connection& connection, const QString& table) {
    QStringList tested;
    {
        Statement stored = connection.prepare(QStringLiteral("SELECT SQL FROM zd_queries"));
        while (stored.next()) {
            const Translation query = translate(stored.text(0));
            if (query.table.compare(table, Qt::CaseInsensitive) != 0)
                continue;
            // A condition that is more than LIKE tests joined by AND adds no field, since the
            // index could not narrow it.
            for (const LikeTerm& term : likeTerms(query).value_or(QList<LikeTerm>{}))
                tested << term.field;
        }
    }
    QStringList fields;
    for (const Field& field : storedFields(connection, table))
        if (field.Type == dbText && tested.contains(field.Name, Qt::CaseInsensitive))
            fields << field.Name;
    return fields;
}

// Adds (or, with `command` "delete", takes away) folded fields as the row `rowid`'s.
void writeEntry(Connection& connection, qint64 rowid, const std::vector<QByteArray>& folded,
                const QString& command) {
    // The text depends on the number of columns only, so it is made once per thread and count. The
    // fields start at ?3 because the command and the rowid take ?1 and ?2.
    thread_local QHash<size_t, QString> sqlByColumns;
    QString& sql = sqlByColumns[folded.size()];
    if (sql.isEmpty()) {
        QStringList names, placeholders;
        for (size_t i = 0; i < folded.size(); ++i) {
            names << QStringLiteral("c%1").arg(i);
            placeholders << QStringLiteral("?%1").arg(i + 3);
        }
        sql = QStringLiteral("INSERT INTO %1 (%1, rowid, %2) VALUES (?1, ?2, %3)")
                  .arg(indexTable, names.join(", "), placeholders.join(", "));
    }
    Statement write = connection.prepare(sql);
    // FTS5 reads the column named like the table as a command; Null there makes a plain insert.
    // For "delete" the fields must be the very texts that were indexed, because with content=''
    // the index keeps no copy to look them up in.
    write.bind(1, command.isEmpty() ? QVariant() : QVariant(command));
    write.bind(2, rowid);
    for (size_t i = 0; i < folded.size(); ++i)
        write.bindUtf8(int(i) + 3, folded[i]);
    write.run();
}

std::vector<QByteArray> foldedFields(Statement& row, int columns) {
    std::vector<QByteArray> folded;
    for (int i = 0; i < columns; ++i)
        folded.push_back(foldedUtf8(row.utf8(i + 1)));
    return folded;
}

// Replaces whatever index the file has, since there is one zd_search for the whole file. It all
// happens in one transaction, so a failure part way leaves the old index and its properties as
// they were.
void build(Connection& connection, const QString& table, const QStringList& fields,
           const IndexProgress& progress = {}) {
    connection.atomically([&] {
        connection.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(indexTable));
        connection.exec(createSql(int(fields.size())));
        qint64 total = 0;
        if (progress) {
            Statement count = connection.prepare(
                QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)));
            count.next();
            total = count.integer(0);
        }
        constexpr qint64 step = 2000;
        qint64 done = 0;
        Statement rows = connection.prepare(selectFieldsSql(table, fields));
        while (rows.next()) {
            writeEntry(connection, rows.integer(0), foldedFields(rows, int(fields.size())),
                       QString());
            // With 5000 rows, progress is called at 2000 and 4000 and not at the end.
            if (progress && ++done % step == 0)
                progress(done, total);
        }
        setProperty(connection, tableKey, table);
        setProperty(connection, fieldsKey, fields.join('\n'));
        setProperty(connection, foldKey, foldVersion());
        // The commit that ends this transaction raises the counter by one.
        setProperty(connection, markerKey, QString::number(connection.fileChangeCounter() + 1));
        connection.setTransactionMarked();
        // The cache may still describe the index just replaced.
        connection.indexCache() = {};
    });
}

QString quotedToken(const QString& token) {
    return '"' + QString(token).replace('"', QStringLiteral("\"\"")) + '"';
}

} // namespace

const QStringList& searchIndexTables() {
    static const QStringList tables = {
        indexTable, indexTable + QStringLiteral("_data"), indexTable + QStringLiteral("_idx"),
        indexTable + QStringLiteral("_docsize"), indexTable + QStringLiteral("_config")};
    return tables;
}

// Gives the terms only when the whole condition is LIKE tests joined by AND, because then each
// must hold and a row that fails one can be dropped. ("Name" LIKE :a) AND ("City" LIKE :b) becomes
// ( ) AND ( ) once its terms are cut out, which joints accepts. An OR or a NOT stays in the rest
// and gives nullopt.
std::optional<QList<LikeTerm>> likeTerms(const Translation& query) {
    if (query.where.isEmpty())
        return std::nullopt;
    static const QRegularExpression term(QStringLiteral(R"re("((?:[^"]|"")+)" LIKE :(\w+))re"));
    static const QRegularExpression joints(QStringLiteral(R"re(^[()\s]*(AND[()\s]+)*$)re"));
    QList<LikeTerm> terms;
    QString rest = query.where;
    for (auto it = term.globalMatch(query.where); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        terms.append({match.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")),
                      match.captured(2)});
    }
    rest.replace(term, QStringLiteral(" "));
    rest.replace(
        QRegularExpression(QStringLiteral(R"(\bAND\b)"), QRegularExpression::CaseInsensitiveOption),
        QStringLiteral("AND"));
    if (terms.isEmpty() || !joints.match(rest).hasMatch())
        return std::nullopt;
    return terms;
}

// Builds when the index is another table's, has other fields or is out of step. Unlike
// searchIndexReady(), it takes the index over from another table and lets a failed build reach the
// caller.
void keepSearchIndex(Connection& connection, const QString& table) {
    if (!tableExists(connection, table))
        return;
    const QStringList fields = searchedFields(connection, table);
    if (fields.isEmpty())
        return;
    const IndexState state = indexState(connection);
    if (!indexes(state, table) || state.fields != fields || !inStep(connection))
        build(connection, table, fields);
}

bool searchIndexReady(Connection& connection, const QString& table, const IndexProgress& progress) {
    if (!connection.isReadOnly()) {
        const IndexState state = indexState(connection);
        // A sound index of another table is left alone; otherwise searches in two tables would
        // rebuild it in turn, each time in full.
        const bool other = state.sound && !indexes(state, table);
        if (!other && (!indexes(state, table) || !inStep(connection))) {
            const QStringList fields = searchedFields(connection, table);
            if (!fields.isEmpty()) {
                try {
                    build(connection, table, fields, progress);
                } catch (const EngineError&) {
                    // Held by another process, say: this search scans, the next one builds.
                }
            }
        }
    }
    return searchIndexInStep(connection, table);
}

void prepareSearchIndex(Connection& connection, const IndexProgress& progress) {
    Statement stored = connection.prepare(QStringLiteral("SELECT SQL FROM zd_queries"));
    QStringList tables;
    while (stored.next()) {
        const Translation query = translate(stored.text(0));
        if (likeTerms(query) && !tables.contains(query.table, Qt::CaseInsensitive))
            tables << query.table;
    }
    // The read of zd_queries has to end before a build drops and makes tables, which SQLite can
    // refuse while a read is open on the connection.
    stored.reset();
    for (const QString& table : std::as_const(tables))
        searchIndexReady(connection, table, progress);
}

bool searchIndexInStep(Connection& connection, const QString& table) {
    return indexes(indexState(connection), table) && inStep(connection);
}

// To be called before a write, for the row's old texts. The result is empty when the table is not
// indexed or has no such row.
IndexedRow indexedRow(Connection& connection, const QString& table, qint64 rowid) {
    const IndexState state = indexState(connection);
    if (!indexes(state, table))
        return {};
    Statement row = connection.prepare(state.rowSql);
    row.bind(1, rowid);
    if (!row.next())
        return {};
    return {foldedFields(row, int(state.fields.size()))};
}

// Brings one row's entry up to date after its write. A new row has an empty before and is only
// added; a deleted row has an empty after and is only taken away; for a changed row the old entry
// goes first.
void reindexRow(Connection& connection, const QString& table, qint64 rowid,
                const IndexedRow& before) {
    try {
        if (!before.folded.empty())
            writeEntry(connection, rowid, before.folded, QStringLiteral("delete"));
        const IndexedRow after = indexedRow(connection, table, rowid);
        if (!after.folded.empty())
            writeEntry(connection, rowid, after.folded, QString());
        noteWrite(connection);
    } catch (const EngineError&) {
        // The row's write stands in the caller's transaction: an index that missed it must
        // not be taken as in step.
        connection.setTransactionMarked();
        // The marker -1 makes the next check find the index out of step. A failure to write it is
        // dropped, so that the throw below passes on the first error.
        try {
            setProperty(connection, markerKey, QStringLiteral("-1"));
        } catch (const EngineError&) {
        }
        throw;
    }
}

void noteWrite(Connection& connection) {
    if (connection.transactionMarked() || !connection.inTransaction())
        return;
    // An index in step stays so: at counter 41 the marker becomes 42, the value after the commit.
    // One already behind keeps its old marker, or the changes it missed would be hidden. Either
    // way the check is made once per transaction.
    if (inStep(connection))
        setProperty(connection, markerKey, QString::number(connection.fileChangeCounter() + 1));
    connection.setTransactionMarked();
}

std::optional<std::vector<qint64>>
searchCandidates(Connection& connection, const QString& table,
                 const QList<std::pair<QString, QString>>& fieldPatterns) {
    // The rows given may match, and the caller has to test them with the real LIKE. Nullopt means
    // the index cannot narrow the search; an empty list means that no row can match.
    const IndexState state = indexState(connection);
    if (!indexes(state, table))
        return std::nullopt;
    QStringList conditions;
    for (const auto& [field, pattern] : fieldPatterns) {
        const auto column =
            std::find_if(state.fields.begin(), state.fields.end(), [&](const QString& f) {
                return f.compare(field, Qt::CaseInsensitive) == 0;
            });
        const std::optional<LikePattern> compiled =
            LikePattern::compile(fold::fold(pattern), nullptr);
        if (column == state.fields.end() || !compiled)
            continue; // a malformed pattern fails in the real LIKE
        std::set<QString> trigrams;
        for (const std::u32string& run : compiled->literalRuns()) {
            // The run "papas" gives pap, apa and pas; a run under three characters gives none.
            // Comparing i + 3 avoids size() - 3, which would wrap round for a short run.
            for (size_t i = 0; i + 3 <= run.size(); ++i)
                trigrams.insert(QString::fromUtf8(utf8Of(run.substr(i, 3))));
        }
        // Each trigram is a condition of its own, as in c0 : "pap" AND c0 : "apa", because with
        // detail=column FTS5 keeps no positions and cannot match a longer phrase.
        for (const QString& trigram : trigrams)
            conditions << QStringLiteral("c%1 : %2")
                              .arg(column - state.fields.begin())
                              .arg(quotedToken(trigram));
    }
    if (conditions.isEmpty())
        return std::nullopt;
    Statement match = connection.prepare(
        QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ?1").arg(indexTable));
    match.bind(1, conditions.join(QStringLiteral(" AND ")));
    std::vector<qint64> rows;
    while (match.next())
        rows.push_back(match.integer(0));
    return rows;
}

} // namespace engine
