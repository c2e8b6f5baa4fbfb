// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "references.h"

#include "fold.h"
#include "greek.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Builds two reference answers to a search from one pass over a phone book, and counts matches
// with each. The constructor folds the three fields of every row, writes them to a trigram index
// in the scratch file and keeps the same strings in memory. Criteria go through the same folding
// before they are compared, so both sides must keep using folded(). The two counts can differ,
// since trigramCount leaves short criteria out while memoryScanCount tests all three.
std::string folded(std::string_view utf8) {
    engine::fold::Folded out;
    engine::fold::foldUtf8(out, utf8);
    return QString::fromUcs4(out.data(), qsizetype(out.size())).toStdString();
}

std::string folded(const QString& text) {
    // The bytes need a name of their own, because the view passed on only points into them.
    const QByteArray utf8 = text.toUtf8();
    return folded(std::string_view(utf8.constData(), size_t(utf8.size())));
}

// A NULL column reads as an empty view. The view points into SQLite's memory, so it must be used
// before the statement is stepped again.
std::string_view column(sqlite3_stmt* statement, int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    return {text ? text : "", size_t(sqlite3_column_bytes(statement, i))};
}

void run(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Builds a column filter with a quoted phrase, such as l : "abc". Both places are filled in one
// call, so a "%1" inside the criterion is not taken for a placeholder.
QString phrase(const char* column, const QString& criterion) {
    return QStringLiteral("%1 : \"%2\"")
        .arg(QLatin1String(column), QString::fromStdString(folded(criterion)));
}

} // namespace

SearchReferences::SearchReferences(const QString& book, const QString& scratch) {
    // A table left by an earlier run would make the CREATE below fail.
    QFile::remove(scratch);
    sqlite3* source = nullptr;
    sqlite3_open_v2(book.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    engine::registerGreekCollations(source);
    sqlite3_open_v2(scratch.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    // The empty content option keeps only the index and not the text. The BEGIN at the end holds
    // all the inserts in one transaction until the COMMIT; otherwise each row would be committed
    // by itself.
    run(m_db, "CREATE VIRTUAL TABLE ref USING fts5(l, f, t, content='', "
              "tokenize='trigram case_sensitive 1'); BEGIN");
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(source, "SELECT rowid, LastName, FirstName, Telephone FROM Directory", -1,
                       &read, nullptr);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(m_db, "INSERT INTO ref (rowid, l, f, t) VALUES (?1, ?2, ?3, ?4)", -1, &write,
                       nullptr);
    while (sqlite3_step(read) == SQLITE_ROW) {
        // The last member records whether the first name was NULL, which the folded string cannot
        // show because column() turns NULL into "".
        Entry e{folded(column(read, 1)), folded(column(read, 2)), folded(column(read, 3)),
                sqlite3_column_type(read, 2) != SQLITE_NULL};
        sqlite3_bind_int64(write, 1, sqlite3_column_int64(read, 0));
        // SQLITE_STATIC makes no copy, so the strings must stay in place until the insert has been
        // stepped; only after that may the entry be moved into the list.
        sqlite3_bind_text(write, 2, e.last.data(), int(e.last.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 3, e.first.data(), int(e.first.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 4, e.tele.data(), int(e.tele.size()), SQLITE_STATIC);
        sqlite3_step(write);
        sqlite3_reset(write);
        m_entries.push_back(std::move(e));
    }
    sqlite3_finalize(write);
    sqlite3_finalize(read);
    sqlite3_close(source);
    run(m_db, "COMMIT");
}

SearchReferences::~SearchReferences() {
    sqlite3_close(m_db);
}

std::optional<int> SearchReferences::trigramCount(const QString& last, const QString& first,
                                                  const QString& tele) {
    QStringList terms;
    // Shorter criteria are left out of the query: with "papa", "m" and "" only the last name is
    // searched, and entries are counted whatever their first name.
    for (const auto& [name, criterion] :
         {std::pair{"l", &last}, std::pair{"f", &first}, std::pair{"t", &tele}})
        if (criterion->size() >= 3)
            terms << phrase(name, *criterion);
    if (terms.isEmpty())
        return std::nullopt;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT rowid FROM ref WHERE ref MATCH ?1", -1, &statement, nullptr);
    const QByteArray query = terms.join(QStringLiteral(" AND ")).toUtf8();
    sqlite3_bind_text(statement, 1, query.constData(), int(query.size()), SQLITE_TRANSIENT);
    int count = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++count;
    sqlite3_finalize(statement);
    return count;
}

int SearchReferences::memoryScanCount(const QString& last, const QString& first,
                                      const QString& tele) const {
    // An empty criterion is found at position 0 of any string, so it excludes nothing.
    const std::string l = folded(last), f = folded(first), t = folded(tele);
    int count = 0;
    // An entry without a first name never counts, even for an empty criterion, just as NULL LIKE
    // '%%' does not hold in SQL.
    for (const Entry& e : m_entries)
        count += e.hasFirst && e.last.find(l) != std::string::npos &&
                 e.first.find(f) != std::string::npos && e.tele.find(t) != std::string::npos;
    return count;
}
