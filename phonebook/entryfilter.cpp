// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "entryfilter.h"

#include "format.h"
#include "recordsetpages.h"
#include "searchquery.h"

#include "engine/database.h"

#include <algorithm>

namespace {

// Turns the words of a filter into a parameter query on last name, first name and telephone, and
// opens the entries it finds. openEntries gives the complete answer, or the full list when there
// are no words. openFirstEntries tries for a quick first part of it and returns null when that is
// not worth the attempt or finds too little. Both bind their words through filterQueryDef.
QString termParameter(qsizetype index) {
    return QStringLiteral("Term%1").arg(index);
}

const QString lastNameBound = QStringLiteral("UpTo");

// The query's text names the parameters only; the words reach the engine as their values.
// Bounded, it keeps to the entries up to a last name.
QString filterQuery(qsizetype terms, bool bounded) {
    QStringList declared;
    QStringList conditions;
    if (bounded) {
        declared << lastNameBound + QStringLiteral(" TEXT");
        conditions << QStringLiteral("%1 <= %2").arg(phonebook::field::lastName, lastNameBound);
    }
    for (qsizetype i = 0; i < terms; ++i) {
        const QString term = termParameter(i);
        declared << term + QStringLiteral(" TEXT");
        // A word may be in any of the three fields, but every word must be found: "ann 555"
        // matches a first name with "ann" and a telephone with "555".
        conditions << QStringLiteral("(%1 LIKE %4 OR %2 LIKE %4 OR %3 LIKE %4)")
                          .arg(phonebook::field::lastName, phonebook::field::firstName,
                               phonebook::field::telephone, term);
    }
    // Needs at least one word or the bound, as the declarations and the WHERE would be empty
    // otherwise; both callers turn away a filter without words first.
    return QStringLiteral("PARAMETERS %1; SELECT * FROM %2 WHERE %3 ORDER BY %4")
        .arg(declared.join(QStringLiteral(", ")), phonebook::directoryTable,
             conditions.join(QStringLiteral(" AND ")), phonebook::field::lastName);
}

} // namespace

// Splits at spaces, except inside a [ ] list, whose spaces belong to the pattern: "b[a c]d x"
// gives "b[a c]d" and "x". An unclosed '[' keeps the rest of the filter in one word.
QStringList filterTerms(const QString& filter) {
    QStringList terms;
    QString term;
    bool inList = false;
    for (const QChar c : filter) {
        if (c.isSpace() && !inList) {
            if (!term.isEmpty())
                terms << term;
            term.clear();
            continue;
        }
        if (c == QLatin1Char('['))
            inList = true;
        else if (c == QLatin1Char(']'))
            inList = false;
        term += c;
    }
    // The last word has no space after it to end it.
    if (!term.isEmpty())
        terms << term;
    return terms;
}

namespace {

std::unique_ptr<engine::QueryDef> filterQueryDef(engine::Database& db, const QStringList& terms,
                                                 bool bounded) {
    std::unique_ptr<engine::QueryDef> query =
        db.temporaryQueryDef(filterQuery(terms.size(), bounded));
    // The numbering must be that of filterQuery, as SetParameter fails on a name the query does
    // not declare.
    for (qsizetype i = 0; i < terms.size(); ++i)
        query->SetParameter(termParameter(i), phonebook::containing(terms[i]));
    return query;
}

} // namespace

std::unique_ptr<EntryPages> openEntries(engine::Database& db, const QString& filter) {
    const QStringList terms = filterTerms(filter);
    if (terms.isEmpty())
        return std::make_unique<RecordsetPages>(db.OpenRecordset(phonebook::fullListSource));
    return std::make_unique<RecordsetPages>(filterQueryDef(db, terms, false)->OpenRecordset());
}

std::unique_ptr<EntryPages> openFirstEntries(engine::Database& db, const QString& filter,
                                             EntryPages& everything, int reach, int enough) {
    const QStringList terms = filterTerms(filter);
    // A small book is left to the full search: with a reach of 500, the quick way is tried only
    // from 2001 entries on.
    if (terms.isEmpty() || everything.count() <= 4 * reach)
        return nullptr;
    const auto looksUp = [](const QString& term) {
        return engine::Database::searchIndexNarrows(phonebook::containing(term));
    };
    // Of two words, both looked up means no quick part, one means the row limit below, and none
    // means the bound on the last name.
    const qsizetype lookedUp = std::count_if(terms.begin(), terms.end(), looksUp);
    if (lookedUp == terms.size())
        return nullptr; // the index answers the whole filter about as quickly
    if (lookedUp > 0) {
        // The index names the entries of some words; the others are tested on those, in the
        // filter's order, until there are enough.
        auto first = std::make_unique<RecordsetPages>(
            filterQueryDef(db, terms, false)->openFirstRows(enough));
        return first->count() >= enough ? std::move(first) : nullptr;
    }
    // The last name found at `reach` becomes the upper bound, so the patterns are tested on the
    // start of the book only. Being inclusive, the bound keeps all entries that share that name.
    const QList<phonebook::Entry> bound = everything.read(reach, 1);
    if (bound.isEmpty())
        return nullptr;
    const std::unique_ptr<engine::QueryDef> query = filterQueryDef(db, terms, true);
    query->SetParameter(lastNameBound, bound.first().lastName);
    auto first = std::make_unique<RecordsetPages>(query->OpenRecordset());
    // Too few matches may only mean that the others lie beyond the bound, so a short result is
    // discarded rather than shown as the answer.
    return first->count() >= enough ? std::move(first) : nullptr;
}
