// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "searchindex.h"

#include "catalog.h"
#include "connection.h"
#include "constants.h"
#include "dialect.h"
#include "errors.h"
#include "fold.h"
#include "lastwrite.h"
#include "ordermap.h"
#include "originseal.h"
#include "pattern.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <set>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

namespace {

const QString indexTable = QStringLiteral("zd_search");
const QString tableKey = QStringLiteral("SearchTable");
const QString fieldsKey = QStringLiteral("SearchFields");
const QString foldKey = QStringLiteral("SearchFold");
const QString markerKey = QStringLiteral("SearchMarker");

// Trigrams of the folded text, exactly as folded (the text is folded already), with their
// positions, so that a run of the pattern is looked up as a phrase: the rows whose field holds
// it, exactly. The sizes of the texts, which only ranking reads, are left out: a bulk load
// writes one table less.
QString createSql(int columns) {
    QStringList names;
    for (int i = 0; i < columns; ++i)
        names << QStringLiteral("c%1").arg(i);
    return QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='', detail=full, "
                          "columnsize=0, tokenize='trigram case_sensitive 1')")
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

QByteArray utf8Of(const fold::Folded& folded) {
    // Written through a pointer into room for the longest encoding, then cut to size: the
    // index of a bulk load encodes every field of every row.
    QByteArray out(qsizetype(folded.size()) * U8_MAX_LENGTH, Qt::Uninitialized);
    qsizetype at = 0;
    for (char32_t c : folded) {
        if (c > 0x10FFFF || U_IS_SURROGATE(c))
            c = 0xFFFD; // the same for a text and a pattern, and candidates are tested anyway
        U8_APPEND_UNSAFE(out.data(), at, c);
    }
    out.truncate(at);
    return out;
}

QByteArray foldedUtf8(std::string_view utf8) {
    thread_local fold::Folded folded; // reused: no allocation once it has grown
    fold::foldUtf8(folded, utf8);
    return utf8Of(folded);
}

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
    // Every field's column stores a text as it is given (its affinity is TEXT), so that a
    // new row's entry can be made from the texts written.
    bool storesTextsAsGiven = false;
};

// SQLite's rule for a declared type: TEXT affinity, unless the name holds "INT".
bool hasTextAffinity(const QString& declaredType) {
    const QString type = declaredType.toUpper();
    return !type.contains(QLatin1String("INT")) &&
           (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
            type.contains(QLatin1String("TEXT")));
}

bool storesTextsAsGiven(Connection& connection, const IndexState& state) {
    Statement columns =
        connection.prepare(QStringLiteral("SELECT name, type FROM pragma_table_xinfo(?1)"));
    columns.bind(1, state.table);
    qsizetype textColumns = 0;
    while (columns.next())
        if (state.fields.contains(columns.text(0), Qt::CaseInsensitive) &&
            hasTextAffinity(columns.text(1)))
            ++textColumns;
    return textColumns == state.fields.size();
}

IndexState readIndexState(Connection& connection) {
    IndexState state;
    state.table = property(connection, tableKey).value_or(QString());
    state.fields = property(connection, fieldsKey).value_or(QString()).split('\n');
    Statement schema = connection.prepare(
        QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1"));
    schema.bind(1, indexTable);
    state.sound = !state.table.isEmpty() && schema.next() &&
                  schema.text(0) == createSql(int(state.fields.size())) &&
                  property(connection, foldKey) == foldVersion();
    state.rowSql = selectFieldsSql(state.table, state.fields) + QStringLiteral(" WHERE rowid = ?1");
    state.storesTextsAsGiven = state.sound && storesTextsAsGiven(connection, state);
    return state;
}

// Read once for many writes of a bulk load; a commit (the data version) or rollback drops it.
IndexState indexState(Connection& connection) {
    DerivedState::IndexCache& cache = connection.derived().indexCache();
    const qint64 version = connection.dataVersion();
    if (!cache.state || cache.dataVersion != version)
        cache = {version, std::make_shared<const IndexState>(readIndexState(connection))};
    return *static_cast<const IndexState*>(cache.state.get());
}

bool indexes(const IndexState& state, const QString& table) {
    // Asked for every row of a bulk load, mostly by the same spelling.
    return state.sound &&
           (state.table == table || state.table.compare(table, Qt::CaseInsensitive) == 0);
}

// The marker: the change counter the engine's last commit left, under the seal of this user's
// engine over it and what the index holds, so that nobody else can make an index be in step.
OriginSeal markerSeal(const QString& table, const QStringList& fields, qint64 counter) {
    OriginSeal seal("search index");
    seal.add(counter).add(table.toUtf8()).add(fields.join('\n').toUtf8());
    seal.add(foldVersion().toUtf8());
    return seal;
}

QString markerText(const QString& table, const QStringList& fields, qint64 counter) {
    return QString::number(counter) + ' ' +
           QString::fromLatin1(markerSeal(table, fields, counter).text());
}

bool inStep(Connection& connection) {
    const IndexState state = indexState(connection);
    const QStringList marker = property(connection, markerKey).value_or(QString()).split(' ');
    bool read = false;
    const qint64 counter = marker.size() == 2 ? marker[0].toLongLong(&read) : -1;
    return state.sound && read && DerivedState::inStep(connection, counter) &&
           markerSeal(state.table, state.fields, counter).matches(marker[1].toLatin1());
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
            if (query.condition.andOnly())
                for (const LikeTerm& term : query.condition.terms())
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
    write.bind(1, command.isEmpty() ? QVariant() : QVariant(command));
    write.bind(2, rowid);
    for (size_t i = 0; i < folded.size(); ++i)
        write.bindKeptUtf8(int(i) + 3, folded[i]);
    write.run();
}

std::vector<QByteArray> foldedFields(Statement& row, int columns) {
    std::vector<QByteArray> folded;
    for (int i = 0; i < columns; ++i)
        folded.push_back(foldedUtf8(row.utf8(i + 1)));
    return folded;
}

// FTS5 keeps new entries in memory and writes them out as a segment when they reach its
// hash size; it merges a level's segments into one when there are `automerge` of them. A
// bulk load of a million entries writes its index about a quarter faster with larger
// segments (4 MB instead of 1 MB) merged eight at a time instead of four, and searches read
// it as fast. The settings are the index's own, kept in its configuration table.
void tuneWrites(Connection& connection) {
    const QString setting = QStringLiteral("INSERT INTO %1 (%1, rank) VALUES ('%2', %3)");
    connection.exec(setting.arg(indexTable, QStringLiteral("automerge")).arg(8));
    connection.exec(setting.arg(indexTable, QStringLiteral("hashsize")).arg(4 << 20));
}

void build(Connection& connection, const QString& table, const QStringList& fields,
           const IndexProgress& progress = {}) {
    connection.atomically([&] {
        connection.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(indexTable));
        connection.exec(createSql(int(fields.size())));
        tuneWrites(connection);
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
            if (progress && ++done % step == 0)
                progress(done, total);
        }
        setProperty(connection, tableKey, table);
        setProperty(connection, fieldsKey, fields.join('\n'));
        setProperty(connection, foldKey, foldVersion());
        // The commit that ends this transaction raises the counter by one.
        setProperty(connection, markerKey,
                    markerText(table, fields, connection.fileChangeCounter() + 1));
        sealLastWrite(connection);
        connection.derived().setTransactionMarked();
        connection.derived().indexCache() = {};
    });
}

QString quotedToken(const QString& token) {
    return '"' + QString(token).replace('"', QStringLiteral("\"\"")) + '"';
}

} // namespace

const QStringList& searchIndexTables() {
    static const QStringList tables = {
        indexTable, indexTable + QStringLiteral("_data"), indexTable + QStringLiteral("_idx"),
        // _docsize: held by books indexed before the sizes were left out.
        indexTable + QStringLiteral("_docsize"), indexTable + QStringLiteral("_config")};
    return tables;
}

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
        const bool other = state.sound && !indexes(state, table);
        const QStringList fields = other ? QStringList() : searchedFields(connection, table);
        if (!other && (!indexes(state, table) || state.fields != fields || !inStep(connection))) {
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
        if (query.condition.andOnly() && !tables.contains(query.table, Qt::CaseInsensitive))
            tables << query.table;
    }
    stored.reset();
    for (const QString& table : std::as_const(tables)) {
        const bool inStepBefore = searchIndexInStep(connection, table);
        if (searchIndexReady(connection, table, progress) && !inStepBefore)
            readOrderAfterRebuild(connection, table);
    }
}

bool searchIndexInStep(Connection& connection, const QString& table) {
    return indexes(indexState(connection), table) && inStep(connection);
}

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

std::optional<IndexedRow> writtenRow(Connection& connection, const QString& table,
                                     const WrittenTexts& texts) {
    const IndexState state = indexState(connection);
    if (!indexes(state, table))
        return IndexedRow{};
    if (!state.storesTextsAsGiven)
        return std::nullopt;
    IndexedRow row;
    for (const QString& field : state.fields) {
        // Mostly spelled alike: the comparison that ignores case is the second try.
        auto written = std::find_if(texts.begin(), texts.end(),
                                    [&](const auto& text) { return text.first == field; });
        if (written == texts.end())
            written = std::find_if(texts.begin(), texts.end(), [&](const auto& text) {
                return text.first.compare(field, Qt::CaseInsensitive) == 0;
            });
        if (written == texts.end())
            return std::nullopt; // the column's own default, say
        row.folded.push_back(foldedUtf8(std::string_view(written->second)));
    }
    return row;
}

void reindexRow(Connection& connection, const QString& table, qint64 rowid,
                const IndexedRow& before, const std::optional<IndexedRow>& written) {
    try {
        if (!before.folded.empty())
            writeEntry(connection, rowid, before.folded, QStringLiteral("delete"));
        const IndexedRow after = written ? *written : indexedRow(connection, table, rowid);
        if (!after.folded.empty())
            writeEntry(connection, rowid, after.folded, QString());
        noteWrite(connection);
    } catch (const EngineError&) {
        // The row's write stands in the caller's transaction: an index that missed it must
        // not be taken as in step.
        connection.derived().setTransactionMarked();
        try {
            setProperty(connection, markerKey, QStringLiteral("-1"));
        } catch (const EngineError&) {
        }
        throw;
    }
}

void noteWrite(Connection& connection) {
    if (connection.derived().transactionMarked() || !connection.inTransaction())
        return;
    if (inStep(connection)) {
        const IndexState state = indexState(connection);
        setProperty(connection, markerKey,
                    markerText(state.table, state.fields, connection.fileChangeCounter() + 1));
    }
    sealLastWrite(connection);
    connection.derived().setTransactionMarked();
}

namespace {

// A character the index's query text may not hold inside a phrase, or that utf8Of does not
// keep as it is.
bool unsafeInPhrase(char32_t c) {
    return c < 0x20 || c == 0xFFFD || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF);
}

// The phrases that a value matching `pattern` holds: each run of three plain characters or
// more of it, quoted for the index, in a sorted order. None when the index cannot narrow it.
QStringList phrasesOf(const QString& pattern) {
    QStringList quoted;
    const std::optional<LikePattern> compiled = LikePattern::compile(fold::fold(pattern), nullptr);
    if (!compiled)
        return quoted; // a malformed pattern fails in the real LIKE
    std::set<QString> phrases;
    for (const std::u32string& run : compiled->literalRuns()) {
        std::u32string piece;
        for (size_t i = 0; i <= run.size(); ++i) {
            if (i < run.size() && !unsafeInPhrase(run[i])) {
                piece.push_back(run[i]);
                continue;
            }
            if (piece.size() >= 3)
                phrases.insert(QString::fromUtf8(utf8Of(piece)));
            piece.clear();
        }
    }
    for (const QString& phrase : phrases)
        quoted << quotedToken(phrase);
    return quoted;
}

// What the index looks up for `pattern` in `field`: the field's column and the pattern's
// phrases; nullopt when the index holds no such field or the pattern no phrase.
struct Lookup {
    qsizetype column;
    QStringList phrases;
};
std::optional<Lookup> lookupOf(const IndexState& state, const QString& field,
                               const QString& pattern) {
    for (qsizetype i = 0; i < state.fields.size(); ++i)
        if (state.fields[i].compare(field, Qt::CaseInsensitive) == 0) {
            QStringList phrases = phrasesOf(pattern);
            return phrases.isEmpty() ? std::nullopt : std::optional(Lookup{i, std::move(phrases)});
        }
    return std::nullopt;
}

// The condition that every phrase is in one of the columns. Asked of every column, the index
// reads each phrase's list of rows once, without sorting it out by column.
QString inColumns(const IndexState& state, const std::set<qsizetype>& columns,
                  const QStringList& phrases) {
    const QString all = '(' + phrases.join(QStringLiteral(" AND ")) + ')';
    if (qsizetype(columns.size()) == state.fields.size())
        return all;
    QStringList names;
    for (const qsizetype column : columns)
        names << QStringLiteral("c%1").arg(column);
    return QStringLiteral("({%1} : %2)").arg(names.join(' '), all);
}

std::vector<qint64> matchingRows(Connection& connection, const QString& match) {
    Statement rows = connection.prepare(
        QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ?1").arg(indexTable));
    rows.bind(1, match);
    std::vector<qint64> found;
    while (rows.next())
        found.push_back(rows.integer(0));
    return found;
}

} // namespace

bool indexNarrows(const QString& pattern) {
    return !phrasesOf(pattern).isEmpty();
}

bool indexFindsExactly(const QString& pattern) {
    const std::optional<LikePattern> compiled = LikePattern::compile(fold::fold(pattern), nullptr);
    const std::optional<std::u32string> text = compiled ? compiled->containedText() : std::nullopt;
    return text && text->size() >= 3 && std::none_of(text->begin(), text->end(), unsafeInPhrase);
}

std::optional<std::vector<qint64>>
searchCandidates(Connection& connection, const QString& table,
                 const QList<std::pair<QString, QString>>& fieldPatterns) {
    const IndexState state = indexState(connection);
    if (!indexes(state, table))
        return std::nullopt;
    QStringList conditions;
    for (const auto& [field, pattern] : fieldPatterns)
        if (const std::optional<Lookup> lookup = lookupOf(state, field, pattern))
            conditions << inColumns(state, {lookup->column}, lookup->phrases);
    if (conditions.isEmpty())
        return std::nullopt;
    return matchingRows(connection, conditions.join(QStringLiteral(" AND ")));
}

std::optional<std::vector<qint64>> groupedSearchCandidates(Connection& connection,
                                                           const QString& table,
                                                           const QList<FieldPatterns>& groups) {
    const IndexState state = indexState(connection);
    if (!indexes(state, table))
        return std::nullopt;
    QStringList narrowing;
    for (const FieldPatterns& group : groups) {
        // The fields of the group that one pattern is tested in (as a filter word tests the
        // last name, the first name and the telephone) share one condition. With several
        // phrases it asks less than each field would: a row with them spread over the fields
        // is named too, and tested, as a pattern of several phrases always is.
        std::map<QStringList, std::set<qsizetype>> columnsByPhrases;
        for (const auto& [field, pattern] : group) {
            const std::optional<Lookup> lookup = lookupOf(state, field, pattern);
            if (!lookup) {
                columnsByPhrases.clear(); // this group may match any row
                break;
            }
            columnsByPhrases[lookup->phrases].insert(lookup->column);
        }
        QStringList alternatives;
        for (const auto& [phrases, columns] : columnsByPhrases)
            alternatives << inColumns(state, columns, phrases);
        if (!alternatives.isEmpty())
            narrowing << '(' + alternatives.join(QStringLiteral(" OR ")) + ')';
    }
    if (narrowing.isEmpty())
        return std::nullopt;
    return matchingRows(connection, narrowing.join(QStringLiteral(" AND ")));
}

} // namespace engine
