// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "dynaset.h"

#include "readingspause.h"
#include <QCoreApplication>

#include "catalog.h"
#include "connection.h"
#include "failure.h"
#include "fold.h"
#include "ordermap.h"
#include "parallelscan.h"
#include "pattern.h"
#include "rowlettersreading.h"
#include "storedorder.h"
#include "tableshape.h"
#include "textorder.h"

#include <QRegularExpression>
#include <algorithm>

namespace engine {

void requireDynaset(int type) {
    if (type != dbOpenDynaset)
        fail(Err::InvalidArgument,
             QStringLiteral("The engine opens record sets of type %1 (dynaset) only, not %2.")
                 .arg(dbOpenDynaset)
                 .arg(type));
}

namespace {

const QString rowKeyParameter = QStringLiteral("zd_rowkey");
const QString candidatesParameter = QStringLiteral("zd_candidates");

[[noreturn]] void failNoCurrentRow() {
    fail(Err::NoCurrentRecord, QStringLiteral("No current record."));
}

qsizetype characterCount(const QString& text) {
    return text.size() -
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

} // namespace

Dynaset::Dynaset(std::shared_ptr<Connection> connection, Translation query,
                 QHash<QString, QVariant> parameters, qsizetype firstRows)
    : m_connection(std::move(connection)), m_query(std::move(query)),
      m_parameters(std::move(parameters)), m_firstRows(firstRows) {
    const QString table = quoteIdentifier(m_query.table);
    m_connection->ensureCurrentCollation();
    // Every statement below reaches a row by "rowid": it must name the row key.
    requireRowKey(*m_connection, m_query.table);
    // A condition on a text reads every row anyway. When the order's index holds the fields
    // the condition reads, walking it tests each row there and sorts nothing; otherwise every
    // row would be fetched from the table through the index, and reading the table in storage
    // order and sorting what matched is faster: the "+" keeps SQLite off the index (the
    // collation stays the column's). The rowid breaks ties, so rows that sort alike keep one
    // order on every run.
    const bool walkIndex = m_query.where.isEmpty() || orderIndexCovers(*m_connection, m_query);
    QStringList order;
    for (const QString& term : std::as_const(m_query.orderTerms))
        order << (walkIndex ? term : '+' + term);
    order << table + QStringLiteral(".rowid");
    m_keySql =
        QStringLiteral("SELECT %1.rowid FROM %1%2 ORDER BY %3")
            .arg(table,
                 m_query.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_query.where,
                 order.join(", "));
    m_rowSql = QStringLiteral("SELECT %1 FROM %2 WHERE %2.rowid = :%3")
                   .arg(m_query.selectList, table, rowKeyParameter);
    m_likeTerms = likeTerms(m_query);
    if (!m_likeTerms)
        m_likeGroups = likeGroups(m_query);
    if (m_likeTerms || m_likeGroups) {
        // The rows the index names are read by their keys and sorted.
        QStringList sorted;
        for (const QString& term : std::as_const(m_query.orderTerms))
            sorted << (term.startsWith('+') ? term : '+' + term);
        sorted << table + QStringLiteral(".rowid");
        m_candidateSql = QStringLiteral("SELECT %1.rowid FROM %1 WHERE %1.rowid IN (SELECT value "
                                        "FROM json_each(:%2)) AND (%3) ORDER BY %4")
                             .arg(table, candidatesParameter, m_query.where, sorted.join(", "));
        // Ordered by a text field alone: the rows found are grouped by that text and only
        // the distinct texts are sorted, since different texts never tie in the Greek order.
        const QList<Field> fields = storedFields(*m_connection, m_query.table);
        const Field* order = fieldNamed(fields, m_query.orderColumn);
        if (order && order->Type == dbText && m_query.orderTerms.size() == 1 &&
            m_query.orderTerms.first() == quoteIdentifier(order->Name))
            m_groupedSql =
                QStringLiteral("SELECT %1.rowid, %2 FROM %1 WHERE %1.rowid IN (SELECT "
                               "value FROM json_each(:%3)) AND (%4)")
                    .arg(table, quoteIdentifier(order->Name), candidatesParameter, m_query.where);
    }
    describeColumns();
    describePaging();
    Requery();
}

void Dynaset::describeColumns() {
    const QList<Field> fields = storedFields(*m_connection, m_query.table);
    Statement row = m_connection->prepareQuery(m_rowSql);
    for (int i = 0; i < row.columnCount(); ++i) {
        Column column{row.columnName(i), std::nullopt};
        for (const Field& field : fields)
            if (field.Name.compare(column.name, Qt::CaseInsensitive) == 0)
                column.field = field;
        m_columnByName.insert(column.name.toLower(), i);
        m_fieldNames << column.name;
        m_columns << column;
    }
    for (const Column& column : std::as_const(m_columns))
        m_columnBySpelling.insert(column.name, m_columnByName.value(column.name.toLower()));
}

// A set of every row of a table, ordered by a field that is never Null and has its order
// index, is read a page at a time; any other set reads its keys at once.
// A set of every row of a table, ordered by a field that is never Null and has its order
// index, is read a page at a time; so is a search whose patterns all match anything, which
// keeps the rows whose tested fields are not Null. Any other set reads its keys at once.
void Dynaset::describePaging() {
    const QList<Field> fields = storedFields(*m_connection, m_query.table);
    const Field* order = fieldNamed(fields, m_query.orderColumn);
    if ((!m_query.where.isEmpty() && !m_likeTerms) || !order || !order->Required ||
        m_query.orderTerms.size() != 1 ||
        m_query.orderTerms.first() != quoteIdentifier(order->Name) ||
        !orderIndexCovers(*m_connection, m_query))
        return;
    const QString table = quoteIdentifier(m_query.table);
    const QString column = quoteIdentifier(order->Name);
    if (m_likeTerms) {
        QStringList tested;
        for (const LikeTerm& term : std::as_const(*m_likeTerms))
            tested << quoteIdentifier(term.field) + QStringLiteral(" IS NOT NULL");
        m_pageFilter = QStringLiteral(" AND ") + tested.join(QStringLiteral(" AND "));
    }
    for (const bool fromKey : {false, true}) {
        for (const bool backward : {false, true}) {
            const QString direction = backward ? QStringLiteral(" DESC") : QString();
            const QString after =
                fromKey ? QStringLiteral(" AND (%1, %2.rowid) %3 (:zd_order, :zd_from)")
                              .arg(column, table, backward ? "<" : ">")
                        : QString();
            m_pageSql[fromKey][backward] =
                QStringLiteral("SELECT %1.rowid, %2 FROM %1 WHERE %1.rowid <= :zd_last%3%4 "
                               "ORDER BY %2%5, %1.rowid%5 LIMIT :zd_limit OFFSET :zd_skip")
                    .arg(table, column, m_pageFilter, after, direction);
        }
    }
}

// Whether every pattern of the search matches any value that is not Null.
bool Dynaset::matchesAnything() const {
    if (!m_likeTerms)
        return true;
    for (const LikeTerm& term : std::as_const(*m_likeTerms)) {
        for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it) {
            if (it.key().compare(term.parameter, Qt::CaseInsensitive) != 0)
                continue;
            const std::optional<LikePattern> pattern =
                it->isNull() ? std::nullopt
                             : LikePattern::compile(fold::fold(it->toString()), nullptr);
            if (!pattern || !pattern->matchesAnything())
                return false;
        }
    }
    return true;
}

void Dynaset::bindParameters(Statement& statement) const {
    for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it)
        statement.bindNamed(it.key(), it.value());
}

// The keys left out are stepped over here rather than by an OFFSET, so that the ones every
// `every` positions can be kept on the way.
std::vector<OrderedKey> Dynaset::readPage(const OrderedKey* from, bool backward, qsizetype skip,
                                          qsizetype limit, qsizetype every,
                                          std::vector<OrderedKey>& passed) {
    Statement page = m_connection->prepareQuery(m_pageSql[from != nullptr][backward]);
    page.bindNamed(QStringLiteral("zd_last"), m_lastKey);
    page.bindNamed(QStringLiteral("zd_limit"), qlonglong(skip + limit));
    page.bindNamed(QStringLiteral("zd_skip"), qlonglong(0));
    if (from) {
        page.bindNamed(QStringLiteral("zd_order"), from->order);
        page.bindNamed(QStringLiteral("zd_from"), from->rowid);
    }
    std::vector<OrderedKey> keys;
    for (qsizetype stepped = 0; page.next(); ++stepped) {
        if (stepped >= skip)
            keys.push_back({page.integer(0), page.value(1)});
        else if (every > 0 && (stepped + 1) % every == 0)
            passed.push_back({page.integer(0), page.value(1)});
    }
    return keys;
}

KeyPages Dynaset::scanKeys(const QString& sql, const QString& candidates) {
    return KeyPages(scannedKeys(sql, candidates));
}

std::vector<qint64> Dynaset::scannedKeys(const QString& sql, const QString& candidates) {
    std::vector<qint64> keys;
    Statement statement = m_connection->prepareQuery(sql);
    bindParameters(statement);
    if (!candidates.isEmpty())
        statement.bindNamed(candidatesParameter, candidates);
    while (statement.next())
        keys.push_back(statement.integer(0));
    return keys;
}

// The term's pattern: its parameter's value, none when that is Null (no row matches then).
std::optional<QString> Dynaset::patternOf(const LikeTerm& term) const {
    for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it)
        if (it.key().compare(term.parameter, Qt::CaseInsensitive) == 0)
            return it->isNull() ? std::nullopt : std::optional(it->toString());
    return std::nullopt;
}

// The rows the index names for the condition's patterns (the parameters' values).
std::optional<std::vector<qint64>> Dynaset::candidates() {
    const auto patternsOf = [this](const QList<LikeTerm>& terms) {
        FieldPatterns patterns;
        for (const LikeTerm& term : terms)
            if (const std::optional<QString> pattern = patternOf(term))
                patterns.append({term.field, *pattern});
        return patterns;
    };
    if (m_likeTerms)
        return searchCandidates(*m_connection, m_query.table, patternsOf(*m_likeTerms));
    QList<FieldPatterns> groups;
    // A term without a value matches no row, so its group narrows by the other terms.
    for (const QList<LikeTerm>& group : std::as_const(*m_likeGroups))
        if (const FieldPatterns anyOf = patternsOf(group); !anyOf.isEmpty())
            groups.append(anyOf);
    return groupedSearchCandidates(*m_connection, m_query.table, groups);
}

// The fields that must not be Null when the index's rows are exactly the condition's: every
// pattern is one the index finds exactly, or (joined by AND) one that matches any value but
// Null. Nullopt when the rows named must be tested.
std::optional<QStringList> Dynaset::exactlyFoundUnlessNull() const {
    const QList<Field> fields = storedFields(*m_connection, m_query.table);
    QStringList notNull;
    const auto exact = [&](const LikeTerm& term, bool anythingTells) {
        const std::optional<QString> pattern = patternOf(term);
        if (!pattern)
            return false;
        if (indexFindsExactly(*pattern))
            return true;
        const Field* field = fieldNamed(fields, term.field);
        const std::optional<LikePattern> compiled =
            LikePattern::compile(fold::fold(*pattern), nullptr);
        if (!anythingTells || !field || !compiled || !compiled->matchesAnything())
            return false;
        notNull << field->Name;
        return true;
    };
    if (m_likeTerms)
        return std::all_of(m_likeTerms->begin(), m_likeTerms->end(),
                           [&](const LikeTerm& term) { return exact(term, true); })
                   ? std::optional(notNull)
                   : std::nullopt;
    for (const QList<LikeTerm>& group : std::as_const(*m_likeGroups))
        if (!std::all_of(group.begin(), group.end(),
                         [&](const LikeTerm& term) { return exact(term, false); }))
            return std::nullopt;
    return notNull;
}

// The rows the index names for a condition it answers exactly, put in order by the order map:
// no row is read. Nullopt when the rows must be tested, or no map gives the order.
std::optional<KeyPages> Dynaset::exactKeys(const std::vector<qint64>& found) {
    const std::optional<QStringList> notNull = exactlyFoundUnlessNull();
    const OrderMap* map = notNull ? queryOrderMap(*m_connection, m_query) : nullptr;
    if (!map || !std::all_of(notNull->begin(), notNull->end(),
                             [&](const QString& field) { return map->knowsNulls(field); }))
        return std::nullopt;
    std::vector<qint64> keys = map->ordered(found);
    std::erase_if(keys, [&](qint64 key) {
        return std::any_of(notNull->begin(), notNull->end(),
                           [&](const QString& field) { return map->isNull(key, field); });
    });
    return KeyPages(std::move(keys));
}

// Many rows the index names, tested by threads at once and put in order by the order map;
// nullopt when no map gives the order yet or the threads cannot read (parallelscan.h).
std::optional<KeyPages> Dynaset::testedKeys(const std::vector<qint64>& found) {
    const OrderMap* map = queryOrderMap(*m_connection, m_query);
    const std::optional<std::vector<qint64>> rows =
        map ? testInParallel(*m_connection, m_query.table, m_query.where, m_parameters, found)
            : std::nullopt;
    if (!rows)
        return std::nullopt;
    return KeyPages(map->ordered(*rows));
}

// The start of the result, for a set that holds only its first rows: the rows the index names,
// in the order of the order map, tested a stretch at a time (from twice the rows wanted, each
// twice the one before) until enough of them match. The stretches follow one another in the order,
// so their rows do too. Nullopt when no map gives the order.
std::optional<KeyPages> Dynaset::firstTestedKeys(const std::vector<qint64>& found) {
    const OrderMap* map = queryOrderMap(*m_connection, m_query);
    if (!map)
        return std::nullopt;
    const std::vector<qint64> ordered = map->ordered(found);
    std::vector<qint64> keys;
    size_t stretch = std::max(size_t(m_firstRows) * 2, size_t(64));
    for (size_t first = 0; first < ordered.size() && qsizetype(keys.size()) < m_firstRows;
         first += stretch, stretch *= 2) {
        const std::vector<qint64> tested =
            scannedKeys(m_candidateSql, jsonRowids(std::span(ordered).subspan(
                                            first, std::min(stretch, ordered.size() - first))));
        keys.insert(keys.end(), tested.begin(), tested.end());
    }
    return KeyPages(std::move(keys));
}

// The keys of a search that the index narrows: the rows it names, tested with the real
// condition; nullopt when the index cannot narrow this one.
std::optional<KeyPages> Dynaset::searchKeys() {
    if ((!m_likeTerms && !m_likeGroups) || !searchIndexInStep(*m_connection, m_query.table))
        return std::nullopt;
    const std::optional<std::vector<qint64>> found = candidates();
    if (!found)
        return std::nullopt;
    if (std::optional<KeyPages> exact = exactKeys(*found))
        return exact;
    return testedCandidateKeys(*found);
}

// The keys of the rows among `found` that meet the condition.
KeyPages Dynaset::testedCandidateKeys(const std::vector<qint64>& found) {
    if (std::optional<KeyPages> first = m_firstRows > 0 ? firstTestedKeys(found) : std::nullopt)
        return std::move(*first);
    if (std::optional<KeyPages> tested = testedKeys(found))
        return std::move(*tested);
    const QString list = jsonRowids(found);
    if (m_groupedSql.isEmpty())
        return scanKeys(m_candidateSql, list);
    return groupedKeys(list);
}

// What every row of the result holds of the letters (rowletters.h) of `letterFields`, and
// whether holding it is enough: when every group asks one character of every letter field.
// Nullopt when the condition asks none of them, and for a malformed pattern, which the scan
// then reports.
std::optional<LetterNeed> Dynaset::conditionLetters(const QStringList& letterFields) const {
    LikeGroups groups;
    if (m_likeTerms)
        for (const LikeTerm& term : std::as_const(*m_likeTerms))
            groups.append({term});
    else
        groups = *m_likeGroups;
    LetterNeed need{0, true};
    for (const QList<LikeTerm>& group : std::as_const(groups)) {
        std::optional<LetterNeed> anyOf; // what a row holds that matches one of the terms
        std::optional<QString> first;
        bool alike = true; // every term tests the same pattern
        bool narrows = true;
        QStringList fields;
        for (const LikeTerm& term : group) {
            const std::optional<QString> pattern = patternOf(term);
            if (!pattern)
                continue; // a term without a value matches no row
            const std::optional<LetterNeed> termNeed = letterNeed(*pattern);
            if (!termNeed)
                return std::nullopt;
            narrows = narrows && letterFields.contains(term.field, Qt::CaseInsensitive);
            first = first.value_or(*pattern);
            alike = alike && *first == *pattern;
            fields << term.field.toLower();
            anyOf = anyOf ? LetterNeed{anyOf->letters & termNeed->letters,
                                       anyOf->exact && termNeed->exact}
                          : termNeed;
        }
        if (!anyOf)
            return std::nullopt; // left to the scan
        fields.removeDuplicates();
        need.exact =
            need.exact && narrows && alike && anyOf->exact && fields.size() == letterFields.size();
        if (narrows)
            need.letters |= anyOf->letters;
    }
    if (need.letters == 0)
        return std::nullopt;
    return need;
}

// The keys of a condition that the search index cannot narrow, from the letters of every row
// (rowletters.h): the rows holding every letter its patterns ask, in the map's order. They are
// the result when conditionLetters() says so, and are tested otherwise. Nullopt when the map
// has no letters yet, or they leave more than an eighth of the rows, which a scan reads as
// quickly.
std::optional<KeyPages> Dynaset::letterKeys() {
    if (!m_likeTerms && !m_likeGroups)
        return std::nullopt;
    const OrderMap* map = queryOrderMap(*m_connection, m_query);
    if (!map || !withRowLetters(*m_connection))
        return std::nullopt;
    const std::optional<LetterNeed> need = conditionLetters(map->letterFields());
    if (!need)
        return std::nullopt;
    if (need->exact)
        return KeyPages(map->rowsWith(need->letters));
    // By rowid, for the threads that test them to read the table in its own order; a row so
    // tested costs several read by a scan.
    const std::vector<qint64> rows = map->rowsWith(need->letters, m_firstRows > 0);
    if (rows.size() * 8 > map->size())
        return std::nullopt;
    return testedCandidateKeys(rows);
}

KeyPages Dynaset::groupedKeys(const QString& candidates) {
    TextOrder order;
    Statement statement = m_connection->prepareQuery(m_groupedSql);
    bindParameters(statement);
    statement.bindNamed(candidatesParameter, candidates);
    while (statement.next())
        order.add(statement.integer(0),
                  statement.value(1).isNull() ? std::nullopt : std::optional(statement.utf8(1)));
    return KeyPages(order.keys());
}

// The rows of the whole set, inside a read transaction: as the stored order counted them when
// it is in step with the file; else a bare count(*), which counts the pages of the smallest
// index without reading rows (a book not in the system's cache waits for those pages).
qint64 Dynaset::rowCount() {
    if (m_pageFilter.isEmpty())
        if (const std::optional<qint64> stored = storedRowCount(*m_connection, m_query.table))
            return *stored;
    Statement count = m_connection->prepare(
        m_pageFilter.isEmpty()
            ? QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(m_query.table))
            : QStringLiteral("SELECT count(*) FROM %1 WHERE 1%2")
                  .arg(quoteIdentifier(m_query.table), m_pageFilter));
    count.next();
    return count.integer(0);
}

// The key at a position of the whole table's order, from the order map, while the file is as
// it was when its `rows` rows were counted (at change counter `counter`).
std::optional<OrderedKey> Dynaset::locate(qsizetype position, qint64 rows, qint64 counter) {
    std::optional<OrderedKey> key;
    if (m_connection->inWriteTransaction())
        return key; // its changes are not in the counter yet
    m_connection->atomically([&] {
        if (m_connection->fileChangeCounter() != counter)
            return;
        const OrderMap* map = queryOrderMap(*m_connection, m_query);
        if (!map || qint64(map->size()) != rows || position >= rows)
            return;
        const qint64 rowid = map->rowidAt(size_t(position));
        Statement order = m_connection->prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                .arg(quoteIdentifier(map->column()), quoteIdentifier(m_query.table)));
        order.bind(1, rowid);
        if (order.next())
            key = OrderedKey{rowid, order.value(0)};
    });
    return key;
}

KeyPages Dynaset::loadKeys() {
    if (!m_pageSql[0][0].isEmpty() && matchesAnything()) {
        const QString table = quoteIdentifier(m_query.table);
        KeyPages keys;
        // The count and the last key from one reading of the file.
        m_connection->atomically([&] {
            Statement last =
                m_connection->prepare(QStringLiteral("SELECT max(rowid) FROM %1").arg(table));
            last.next();
            m_lastKey = last.integer(0);
            last.reset();
            const qint64 rows = rowCount();
            keys = KeyPages(
                [this](const OrderedKey* from, bool backward, qsizetype skip, qsizetype limit,
                       qsizetype every, std::vector<OrderedKey>& passed) {
                    return readPage(from, backward, skip, limit, every, passed);
                },
                rows);
            if (m_pageFilter.isEmpty())
                keys.setLocator(
                    [this, rows, counter = m_connection->fileChangeCounter()](qsizetype position) {
                        return locate(position, rows, counter);
                    });
        });
        return keys;
    }
    // The index is brought up to date first; the candidates and their test then come from one
    // reading of the file, in which no other process can change it.
    if (m_likeTerms || m_likeGroups)
        searchIndexReady(*m_connection, m_query.table);
    std::optional<KeyPages> found;
    m_connection->atomically([&] {
        found = searchKeys();
        if (!found)
            found = letterKeys();
        if (!found)
            found = parallelKeys();
    });
    return found ? std::move(*found) : scanKeys(m_keySql);
}

// The keys of a condition that every row is tested for, by threads at once, put in the
// query's order by the order map; until the map is read, by the text of its order field, which
// the threads read with the rows (a query ordered by that field alone). Nullopt when neither
// gives the order, or the threads cannot read (parallelscan.h).
std::optional<KeyPages> Dynaset::parallelKeys() {
    if (m_query.where.isEmpty())
        return std::nullopt;
    if (const OrderMap* map = queryOrderMap(*m_connection, m_query)) {
        // The rows the letters tell to lack some of those asked are passed over.
        std::optional<LetterTest> test;
        if (const std::optional<LetterNeed> need =
                (m_likeTerms || m_likeGroups) && map->hasLetters()
                    ? conditionLetters(map->letterFields())
                    : std::nullopt)
            test = LetterTest{&map->letters(), need->letters};
        const std::optional<std::vector<qint64>> found = scanInParallel(
            *m_connection, m_query.table, m_query.where, m_parameters, test ? &*test : nullptr);
        return found ? std::optional(KeyPages(map->ordered(*found))) : std::nullopt;
    }
    if (m_groupedSql.isEmpty())
        return std::nullopt;
    const std::optional<std::vector<FoundRow>> found = scanInParallelWithText(
        *m_connection, m_query.table, m_query.where, m_parameters, m_query.orderColumn);
    if (!found)
        return std::nullopt;
    TextOrder order;
    for (const FoundRow& row : *found)
        order.add(row.rowid, row.text);
    return KeyPages(order.keys());
}

void Dynaset::Requery() {
    m_mode = EditState::None;
    m_onDeleted = false;
    // Before the keys are read: a read that fails part way leaves no row current.
    m_position = -1;
    m_row.clear();
    m_keys = loadKeys();
    if (!m_keys.empty())
        settle(0, 1);
    m_connection->mapPages();
    // The first search of a large book finds its order read meanwhile; started once the first
    // row is read, which a book not yet in the system's cache would otherwise wait for.
    if (m_query.where.isEmpty() && m_keys.size() >= orderMapAheadRows)
        readOrderMapAhead(*m_connection, m_query);
}

bool Dynaset::onRow() const {
    return !m_onDeleted && m_position >= 0 && m_position < qsizetype(m_keys.size());
}

bool Dynaset::Bof() const {
    return !m_onDeleted && (m_keys.empty() || m_position < 0);
}

bool Dynaset::Eof() const {
    return !m_onDeleted && (m_keys.empty() || m_position >= qsizetype(m_keys.size()));
}

void Dynaset::requireRow() const {
    if (!onRow())
        failNoCurrentRow();
}

bool Dynaset::readValues(qint64 key, QVariantList& values) {
    Statement row = m_connection->prepareQuery(m_rowSql);
    bindParameters(row);
    row.bindNamed(rowKeyParameter, key);
    if (!row.next())
        return false;
    values.clear();
    for (int i = 0; i < row.columnCount(); ++i)
        values << row.value(i);
    return true;
}

bool Dynaset::readRow(qint64 key) {
    return readValues(key, m_row);
}

// Makes the row at `position` current; a row that is gone is dropped from the set and the
// next one in `direction` is taken instead.
void Dynaset::settle(qsizetype position, int direction) {
    m_mode = EditState::None;
    while (position >= 0 && position < qsizetype(m_keys.size())) {
        const qsizetype size = m_keys.size();
        const std::optional<qint64> key = m_keys.at(position);
        if (!key && m_keys.size() == size)
            failNoCurrentRow(); // not to be: a page read holds the position it was read for
        if (!key) {             // the order ended sooner: rows were deleted meanwhile
            position = std::min(position, qsizetype(m_keys.size()) - 1);
            if (direction > 0)
                position = qsizetype(m_keys.size());
            continue;
        }
        // A read that fails leaves the set where it was, a deleted row still deleted.
        if (readRow(*key)) {
            m_onDeleted = false;
            m_position = position;
            m_currentKey = *key;
            return;
        }
        m_keys.erase(position);
        // The current row keeps its key; if it is the row that is gone, it is a deleted row.
        if (position < m_position) {
            --m_position;
        } else if (position == m_position && !m_onDeleted) {
            m_onDeleted = true;
            m_row.clear();
        }
        if (direction < 0)
            --position;
    }
    m_onDeleted = false;
    m_row.clear();
    m_position = position < 0 ? -1 : qsizetype(m_keys.size());
}

qint64 Dynaset::keyAt(qsizetype position) {
    const std::optional<qint64> key = m_keys.at(position);
    if (!key)
        failNoCurrentRow();
    return *key;
}

int Dynaset::absolutePosition() const {
    return onRow() ? int(m_position) : -1;
}

void Dynaset::moveTo(int position) {
    if (position < 0 || position >= RecordCount())
        failNoCurrentRow();
    settle(position, 1);
}

QList<QVariantList> Dynaset::readRows(int first, int count) {
    QList<QVariantList> rows;
    for (qsizetype position = std::max(first, 0);
         rows.size() < count && position < qsizetype(m_keys.size());) {
        const std::optional<qint64> key = m_keys.at(position);
        QVariantList values;
        if (key && readValues(*key, values)) {
            rows.append(values);
            ++position;
        } else if (key) { // deleted elsewhere: the set shrinks by it
            m_keys.erase(position);
            if (position < m_position)
                --m_position;
        }
    }
    return rows;
}

void Dynaset::MoveFirst() {
    if (m_keys.empty())
        failNoCurrentRow();
    settle(0, 1);
}

void Dynaset::MoveLast() {
    if (m_keys.empty())
        failNoCurrentRow();
    settle(qsizetype(m_keys.size()) - 1, -1);
}

void Dynaset::MoveNext() {
    if (Eof())
        failNoCurrentRow();
    settle(m_onDeleted ? m_position : m_position + 1, 1);
}

void Dynaset::MovePrevious() {
    if (Bof())
        failNoCurrentRow();
    settle(m_position - 1, -1);
}

QByteArray Dynaset::Bookmark() const {
    requireRow();
    return QByteArray::number(m_currentKey);
}

// A set read a page at a time counts the keys before it in the order; one that holds its
// keys, or one whose order has changed since it was read, looks for it.
std::optional<qsizetype> Dynaset::positionOfKey(qint64 key) {
    if (!m_pageSql[0][0].isEmpty()) {
        const QString table = quoteIdentifier(m_query.table);
        Statement before = m_connection->prepare(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %1.rowid <= :zd_last AND (%2, %1.rowid) "
                           "< ((SELECT %2 FROM %1 WHERE %1.rowid = :zd_key), :zd_key)")
                .arg(table, quoteIdentifier(m_query.orderColumn)));
        before.bindNamed(QStringLiteral("zd_last"), m_lastKey);
        before.bindNamed(QStringLiteral("zd_key"), key);
        before.next();
        const qsizetype position = before.integer(0);
        before.reset();
        if (position < qsizetype(m_keys.size()) && m_keys.at(position) == key)
            return position;
    }
    for (qsizetype position = 0; position < qsizetype(m_keys.size()); ++position)
        if (m_keys.at(position) == key)
            return position;
    return std::nullopt;
}

void Dynaset::setBookmark(const QByteArray& bookmark) {
    if (moveToBookmark(bookmark) < 0)
        fail(Err::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
}

int Dynaset::moveToBookmark(const QByteArray& bookmark) {
    bool isKey = false;
    const qint64 key = bookmark.toLongLong(&isKey);
    const std::optional<qsizetype> position = isKey ? positionOfKey(key) : std::nullopt;
    if (!position)
        return -1;
    settle(*position, 1);
    return absolutePosition();
}

int Dynaset::columnOf(const QString& field) const {
    if (const auto spelled = m_columnBySpelling.constFind(field);
        spelled != m_columnBySpelling.constEnd())
        return *spelled;
    const auto it = m_columnByName.constFind(field.toLower());
    if (it == m_columnByName.constEnd())
        fail(Err::ItemNotFound,
             QStringLiteral("Item not found in this collection: there is no field '%1'.")
                 .arg(field));
    return *it;
}

QVariant Dynaset::Value(const QString& field) const {
    const int column = columnOf(field);
    if (m_mode != EditState::None)
        return m_pending[column];
    requireRow();
    return m_row[column];
}

void Dynaset::Edit() {
    requireRow();
    m_pending = m_row;
    m_changed = QList<bool>(m_columns.size(), false);
    m_mode = EditState::Edit;
}

void Dynaset::AddNew() {
    // Filled in place: a bulk load adds row after row.
    m_pending.fill(QVariant(), m_columns.size());
    m_changed.fill(false, m_columns.size());
    m_mode = EditState::Add;
}

void Dynaset::SetValue(const QString& field, const QVariant& value) {
    const int column = columnOf(field);
    if (m_mode == EditState::None)
        fail(Err::NotEditing,
             QStringLiteral("The field '%1' can be set only after Edit or AddNew.").arg(field));
    const std::optional<Field>& target = m_columns[column].field;
    if (!target || (target->Attributes & dbAutoIncrField))
        fail(Err::NotUpdatable, QStringLiteral("The field '%1' cannot be updated.").arg(field));
    QVariant stored;
    if (value.isValid() && !value.isNull()) {
        if (target->Type == dbText) {
            stored = value.toString();
        } else {
            bool isNumber = false;
            stored = QVariant::fromValue<qlonglong>(value.toLongLong(&isNumber));
            if (!isNumber)
                fail(Err::TypeMismatch, QStringLiteral("'%1' is not a number for the field '%2'.")
                                            .arg(value.toString(), field));
        }
    }
    m_pending[column] = stored;
    m_changed[column] = true;
}

void Dynaset::checkRules(int column) const {
    const std::optional<Field>& field = m_columns[column].field;
    if (!field || (field->Attributes & dbAutoIncrField))
        return;
    // Named only for a failure: a bulk load checks every field of every row.
    const auto name = [&] { return m_query.table + '.' + field->Name; };
    const QVariant& value = m_pending[column];
    if (!value.isValid()) {
        if (field->Required)
            failRequired(name());
        return;
    }
    if (field->Type != dbText)
        return;
    const QString text = value.toString();
    if (text.isEmpty() && !field->AllowZeroLength)
        failZeroLength(name());
    if (characterCount(text) > field->Size)
        failTooLong(name());
}

// A write of a row with its index upkeep, committed whole or not at all. Inside a transaction
// of the caller (a bulk load) it takes no savepoint, which would copy every page each row
// touches: the row's own statement is atomic, and an upkeep that fails after it marks the
// index stale.
void Dynaset::writeIndexed(const std::function<void()>& write) {
    if (m_connection->inTransaction()) {
        write(); // the caller's transaction paused the readings (Database::BeginTrans)
        return;
    }
    const ReadingsPause pause(*m_connection);
    m_connection->atomically(write);
}

void Dynaset::insertPending() {
    QList<int> written;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_changed[i])
            written << i;
    // A bulk load sets the same fields row after row: the text is made once for them.
    QString& sql = m_insertSql[written];
    if (sql.isEmpty()) {
        QStringList columns, values;
        for (const int i : std::as_const(written)) {
            columns << quoteIdentifier(m_columns[i].field->Name);
            values << QStringLiteral("?%1").arg(columns.size());
        }
        const QString table = quoteIdentifier(m_query.table);
        sql = written.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, columns.join(", "), values.join(", "));
    }
    // Each text is made UTF-8 once, for the row and for the search index's entry of it, and
    // kept until the row is written.
    WrittenTexts texts;
    texts.reserve(written.size());
    Statement insert = m_connection->prepare(sql);
    for (int i = 0; i < written.size(); ++i) {
        const QVariant& value = m_pending[written[i]];
        if (m_columns[written[i]].field->Type != dbText) {
            insert.bind(i + 1, value);
            continue;
        }
        texts.append({m_columns[written[i]].field->Name, value.toString().toUtf8()});
        if (value.isNull())
            insert.bind(i + 1, value);
        else
            insert.bindKeptUtf8(i + 1, texts.last().second);
    }
    qint64 key = 0;
    writeIndexed([&] {
        insert.run();
        key = m_connection->lastInsertRowId();
        reindexRow(*m_connection, m_query.table, key, {},
                   writtenRow(*m_connection, m_query.table, texts));
        keepOrderMap(*m_connection, m_query.table, key);
    });
    if (m_connection->inTransaction()) // the caller's
        m_connection->derived().deferredOrder().rowAdded(*m_connection, m_query.table);
    // The new row joins the end of the set; the current row stays current (and Eof stays
    // Eof).
    const bool atEof = m_position >= qsizetype(m_keys.size());
    m_keys.append(key);
    if (atEof)
        m_position = qsizetype(m_keys.size());
}

// The standard optimistic check: a write applies only to the row as the set read it, so a row
// that another program changed, or replaced with other content under the same key, takes
// none of it. Bound by bindAsRead from parameter `first` on.
QString Dynaset::asReadCondition(int first) const {
    QStringList terms{
        QStringLiteral("%1.rowid = ?%2").arg(quoteIdentifier(m_query.table)).arg(first)};
    int parameter = first;
    for (const Column& column : m_columns)
        if (column.field)
            terms << QStringLiteral("%1 IS ?%2")
                         .arg(quoteIdentifier(column.field->Name))
                         .arg(++parameter);
    return terms.join(QStringLiteral(" AND "));
}

void Dynaset::bindAsRead(Statement& statement, int first, qint64 key) const {
    statement.bind(first, QVariant::fromValue<qlonglong>(key));
    int parameter = first;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field)
            statement.bind(++parameter, m_row[i]);
}

// Runs an edit or a delete bound by bindAsRead, with the index kept in step; a write that
// finds the row no longer as it was read changes nothing and fails, saying `what` happened to
// the user's write.
void Dynaset::writeAsRead(Statement& write, qint64 key, const QString& what) {
    bool stale = false;
    writeIndexed([&] {
        const IndexedRow before = indexedRow(*m_connection, m_query.table, key);
        write.run();
        stale = m_connection->changes() == 0;
        if (!stale) {
            reindexRow(*m_connection, m_query.table, key, before);
            keepOrderMap(*m_connection, m_query.table, key);
        }
    });
    if (stale)
        failStale(what);
}

// After a write that changed nothing: the row went, or it is no longer as it was read (it is
// read again, so that the user sees it as it is now).
void Dynaset::failStale(const QString& what) {
    if (!readRow(keyAt(m_position)))
        fail(Err::RecordGone,
             QCoreApplication::translate("engine", "The entry was deleted by another user, so %1.")
                 .arg(what));
    fail(Err::RecordChanged,
         QCoreApplication::translate(
             "engine", "The entry was changed by another user after it was shown, so %1.")
             .arg(what));
}

void Dynaset::updatePending() {
    QStringList assignments;
    QList<int> written;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_changed[i])
            continue;
        assignments << QStringLiteral("%1 = ?%2")
                           .arg(quoteIdentifier(m_columns[i].field->Name))
                           .arg(written.size() + 1);
        written << i;
    }
    if (written.isEmpty())
        return;
    Statement update =
        m_connection->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                  .arg(quoteIdentifier(m_query.table), assignments.join(", "),
                                       asReadCondition(int(written.size()) + 1)));
    for (int i = 0; i < written.size(); ++i)
        update.bind(i + 1, m_pending[written[i]]);
    const qint64 key = keyAt(m_position);
    bindAsRead(update, int(written.size()) + 1, key);
    writeAsRead(update, key,
                QCoreApplication::translate("engine", "the changes to it were not saved"));
}

void Dynaset::Update() {
    if (m_mode == EditState::None)
        fail(Err::NotEditing, QStringLiteral("Update without AddNew or Edit."));
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_mode == EditState::Add || m_changed[i])
            checkRules(i);
    if (m_mode == EditState::Add) {
        insertPending();
        m_mode = EditState::None;
        return;
    }
    requireRow();
    updatePending();
    if (!readRow(keyAt(m_position)))
        failStale(QCoreApplication::translate("engine", "the changes to it were not saved"));
    m_mode = EditState::None;
}

void Dynaset::CancelUpdate() {
    m_mode = EditState::None;
}

void Dynaset::Delete() {
    requireRow();
    m_mode = EditState::None;
    Statement remove =
        m_connection->prepare(QStringLiteral("DELETE FROM %1 WHERE %2")
                                  .arg(quoteIdentifier(m_query.table), asReadCondition(1)));
    const qint64 key = keyAt(m_position);
    bindAsRead(remove, 1, key);
    writeAsRead(remove, key, QCoreApplication::translate("engine", "it was not deleted"));
    m_keys.erase(m_position);
    m_row.clear();
    m_onDeleted = true;
}

} // namespace engine
