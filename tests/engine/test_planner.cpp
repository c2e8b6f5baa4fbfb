// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The planner: the dialect hands over a condition's LIKE tests as groups, and the planner
// takes the first way of finding the keys that applies to the condition and the file.

#include "bookfixture.h"

#include "engine/sqlite/connection.h"
#include "engine/internal/dialect.h"
#include "engine/sqlite/planner.h"

#include <QTest>

using namespace engine;

// Lets the data tables below hold these types as columns and QFETCH read them back.
Q_DECLARE_METATYPE(engine::Plan)
Q_DECLARE_METATYPE(engine::PlanFacts)

namespace {

// "a:P|b:P;c:Q": groups joined by AND (";"), their terms joined by OR ("|").
QString shapeOf(const Condition& condition) {
    // Groups and terms keep the order they have in the condition, so the texts compared also pin
    // that order. A condition without groups gives an empty text.
    QStringList groups;
    for (const QList<LikeTerm>& group : condition.groups) {
        QStringList terms;
        for (const LikeTerm& term : group)
            terms << term.field + ':' + term.parameter;
        groups << terms.join('|');
    }
    return groups.join(';');
}

} // namespace

// Tests the path of a query in stages: translate() reads the condition into groups, choosePlan()
// picks a plan from facts filled in by hand, and Planner gathers those facts from a real file and
// delivers the keys. A failure in the first two needs no database to reproduce.
class TestPlanner : public QObject {
    Q_OBJECT

private slots:
    void conditionRead_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("shape"); // empty: not LIKE tests alone
        // The condition writes "q" but the shape says "Q": the term carries the parameter's name
        // as declared, whatever the case used in the condition.
        QTest::newRow("AND alone") << "(A LIKE P) AND (B LIKE q)"
                                   << "A:P;B:Q";
        QTest::newRow("OR in a group") << "(A LIKE P OR [Last Name] LIKE P) AND C LIKE Q"
                                       << "A:P|Last Name:P;C:Q";
        QTest::newRow("OR alone") << "A LIKE P OR B LIKE P OR C LIKE P"
                                  << "A:P|B:P|C:P";
        QTest::newRow("Greek parameter") << "Επώνυμο LIKE Λέξη"
                                         << "Επώνυμο:Λέξη";
        // Groups can only say an AND of ORs, and this is the reverse. It is not rewritten as (A OR
        // B) AND (A OR C), so no groups come out.
        QTest::newRow("AND inside OR") << "A LIKE P OR (B LIKE P AND C LIKE Q)"
                                       << "";
        // One term of another kind empties the whole shape. Keeping only the LIKE term would
        // describe a different condition, one that misses the rows where B = Q.
        QTest::newRow("another test") << "A LIKE P OR B = Q"
                                      << "";
        QTest::newRow("NOT LIKE") << "A NOT LIKE P"
                                  << "";
        QTest::newRow("a text, not a parameter") << "A LIKE \"x*\""
                                                 << "";
        // R is missing from the PARAMETERS clause that conditionRead() puts before each condition.
        QTest::newRow("undeclared name") << "A LIKE R"
                                         << "";
        QTest::newRow("table.field") << "T.A LIKE P"
                                     << "";
        QTest::newRow("an expression") << "A LIKE P & \"*\""
                                       << "";
        QTest::newRow("unbalanced") << "(A LIKE P OR B LIKE P"
                                    << "";
    }
    void conditionRead() {
        QFETCH(QString, condition);
        QFETCH(QString, shape);
        // The ORDER BY follows each condition directly, so the reading has to end there and not
        // take it for part of the last term.
        const Translation query =
            translate("PARAMETERS P TEXT, Q TEXT, Λέξη TEXT; SELECT * FROM T WHERE " + condition +
                      " ORDER BY A");
        QCOMPARE(shapeOf(query.condition), shape);
    }

    void planChosen_data() {
        QTest::addColumn<PlanFacts>("facts");
        QTest::addColumn<Plan>("plan");
        // Facts not set keep their defaults. The rows here rely on a search matching anything
        // unless told otherwise, which is why `search` below sets matchesAnything to false.
        PlanFacts list; // the full list of a book with its order index
        list.pagedOrder = true;
        QTest::newRow("every row, paged") << list << Plan::WholeBook;
        // The index could narrow this too, but paging the whole book comes first when the patterns
        // exclude nothing but Nulls.
        PlanFacts anything = list; // a search with empty criteria
        anything.hasCondition = true;
        anything.indexNarrows = true;
        QTest::newRow("patterns that match anything") << anything << Plan::WholeBook;
        PlanFacts plain; // no order index to page
        QTest::newRow("every row, not paged") << plain << Plan::PlainScan;

        // The base for the rows that follow. Each one copies the facts before it and changes a
        // few, and `<<` stores a copy at that moment, so the order of these statements matters.
        PlanFacts search;
        search.pagedOrder = true;
        search.matchesAnything = false;
        search.hasCondition = true;
        search.orderMap = true;
        search.mapRows = 800;
        search.indexNarrows = true;
        // Has three states: true when the letters alone settle the answer, false when they only
        // leave rows to be tested, and unset when they were not asked.
        search.letters = true;
        QTest::newRow("the index before the letters") << search << Plan::SearchIndex;
        PlanFacts shortWord = search; // under three characters: the index names nothing
        shortWord.indexNarrows = false;
        // 500 of 800 rows is far more than an eighth, yet the letters are still chosen: the limit
        // does not apply when they are the answer.
        shortWord.letterRows = 500;
        QTest::newRow("letters that are the answer") << shortWord << Plan::Letters;
        // From here the rows left must be tested, which pays up to an eighth of the map: 800 / 8 =
        // 100 is still within the limit, and 101 below is over it.
        shortWord.letters = false;
        shortWord.letterRows = 100;
        QTest::newRow("letters leaving an eighth") << shortWord << Plan::Letters;
        shortWord.letterRows = 101;
        QTest::newRow("letters leaving more") << shortWord << Plan::ParallelScan;
        PlanFacts noLetters = shortWord;
        noLetters.letters.reset();
        QTest::newRow("no letters asked") << noLetters << Plan::ParallelScan;
        PlanFacts unmapped = noLetters; // the order map not read yet
        // A parallel scan needs some way to put its rows in order: the map, or failing that a text
        // order. With neither, the plain scan is left.
        unmapped.orderMap = false;
        unmapped.mapRows = 0;
        QTest::newRow("no map, no text order") << unmapped << Plan::PlainScan;
        unmapped.textOrder = true;
        QTest::newRow("no map, a text order") << unmapped << Plan::ParallelScan;
        // Both means of ordering are there, but without a condition there is nothing for the
        // threads to test.
        PlanFacts noCondition;
        noCondition.orderMap = true;
        noCondition.textOrder = true;
        QTest::newRow("no condition, not paged") << noCondition << Plan::PlainScan;
    }
    void planChosen() {
        QFETCH(PlanFacts, facts);
        QFETCH(Plan, plan);
        QCOMPARE(choosePlan(facts), plan);
    }

    // What the planner finds out on a real book leads it to the plan meant for the query.
    void planOnABook_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("last");
        QTest::addColumn<Plan>("plan");
        const QString find = "PARAMETERS Last TEXT, First TEXT; SELECT * FROM People WHERE "
                             "(LastName LIKE Last) AND (FirstName LIKE First) ORDER BY LastName";
        QTest::newRow("the full list") << peopleSource << "" << Plan::WholeBook;
        QTest::newRow("empty criteria") << find << "*" << Plan::WholeBook;
        // Three characters are the shortest pattern the search index can narrow. The first name's
        // "*" adds no restriction in any of these rows.
        QTest::newRow("three letters") << find << "*ξεν*" << Plan::SearchIndex;
        // The names added end in 0 to 49, four rows to each number. A 7 stands in 7, 17, 27, 37
        // and 47, so 20 of the 200 rows, under the eighth of 25.
        QTest::newRow("a rare character") << find << "*7*" << Plan::Letters;
        // Two of the four names contain this letter, so about 100 of the 200 rows remain, well
        // over the limit of 25.
        QTest::newRow("one common letter") << find << "*ο*" << Plan::ParallelScan;
        QTest::newRow("another test") << "SELECT * FROM People WHERE Telephone = '1005' ORDER BY "
                                         "FirstName"
                                      << "" << Plan::PlainScan;
    }
    void planOnABook() {
        QFETCH(QString, source);
        QFETCH(QString, last);
        QFETCH(Plan, plan);
        // Made anew for each data row. It is declared before the connection, so it is destroyed
        // after it and the file outlasts its reader.
        BookFixture book;
        {
            const auto db = book.create();
            db->BeginTrans();
            const QStringList names = {"Ξενάκη", "Παπαδόπουλος", "Οικονόμου", "Müller"};
            for (int i = 0; i < 200; ++i)
                BookFixture::add(*db, names[i % names.size()] + QString::number(i / 4),
                                 QString::number(1000 + i));
            db->CommitTrans();
        }
        const auto connection = Connection::open(book.file, false, false);
        const Translation query = translate(source);
        const QHash<QString, QVariant> parameters = {{"Last", last}, {"First", "*"}};
        Planner planner(*connection, query, parameters, 0);
        Plan chosen = Plan::PlainScan;
        ENGINE_OK(planner.keys(&chosen));
        QCOMPARE(chosen, plan);
    }

    // Empty criteria keep the rows whose tested fields hold a value: counted from the order
    // map's Null flags once it is read, and from the table while a write of this connection is
    // not yet in the map's counter. Every position counted must be readable.
    void emptyCriteriaCount_data() {
        QTest::addColumn<bool>("writing");
        QTest::newRow("from the map") << false;
        QTest::newRow("inside a write") << true;
    }
    void emptyCriteriaCount() {
        QFETCH(bool, writing);
        BookFixture book;
        int withFirst = 0;
        {
            const auto db = book.create();
            db->BeginTrans();
            for (int i = 0; i < 90; ++i) {
                // Every third row goes without a first name, beginning with row 0, so 60 of the 90
                // have one. A Null does not match even "*", so only those 60 count.
                const bool first = i % 3 != 0;
                withFirst += first;
                BookFixture::add(*db, QStringLiteral("Όνομα %1").arg(i), QString::number(1000 + i),
                                 first ? QStringLiteral("x") : QString());
            }
            db->CommitTrans();
        }
        const auto connection = Connection::open(book.file, false, false);
        const Translation query = translate(
            "PARAMETERS Last TEXT, First TEXT; SELECT * FROM People WHERE (LastName LIKE Last) "
            "AND (FirstName LIKE First) ORDER BY LastName");
        const QHash<QString, QVariant> parameters = {{"Last", "*"}, {"First", "*"}};
        // A planner used only for its side effect. It must run before the insert below, so that
        // the map exists but does not yet know of the new rows.
        ENGINE_OK(Planner(*connection, query, parameters, 0).keys()); // reads the map
        if (writing) {
            // Left open while the keys are counted, which is the state under test. Of the two rows
            // inserted only the first has a first name, so the count goes from 60 to 61.
            connection->exec("BEGIN");
            connection->exec("INSERT INTO People (LastName, Telephone, FirstName) "
                             "VALUES ('Ζήνων', '9', 'y'), ('Ηρώ', '8', NULL)");
        }
        const int expected = withFirst + (writing ? 1 : 0);
        Planner planner(*connection, query, parameters, 0);
        KeyPages keys;
        Plan chosen = Plan::PlainScan;
        ENGINE_OK(keys = planner.keys(&chosen));
        QCOMPARE(chosen, Plan::WholeBook);
        QCOMPARE(keys.size(), expected);
        // Starts at the last position, where a count that is too high would show at once as a key
        // without a value.
        for (qsizetype i = expected - 1; i >= 0; --i)
            QVERIFY(keys.at(i).has_value());
        // Asked again because fetching the keys must not change the size already given out.
        QCOMPARE(keys.size(), expected);
        if (writing)
            connection->exec("ROLLBACK");
    }
};

QTEST_GUILESS_MAIN(TestPlanner)
#include "test_planner.moc"
