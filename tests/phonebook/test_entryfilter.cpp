// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The list's filter against the search, and the quick start of a filter's entries.

#include "listbook.h"

#include "engine/errors.h"
#include "phonebook/entryfilter.h"

#include <QSet>
#include <QTest>

namespace {

QStringList filtered(engine::Database& db, const QString& filter) {
    const auto pages = openEntries(db, filter);
    QStringList names;
    for (const phonebook::Entry& entry : pages->read(0, pages->count()))
        names << entry.lastName;
    return names;
}

} // namespace

class TestEntryFilter : public QObject {
    Q_OBJECT
private slots:
    void filterFindsWhatTheSearchFinds_data();
    void filterFindsWhatTheSearchFinds();
    void filterFindsEntriesWithoutFirstName();
    void unfinishedPatternIsRefused();
    void splitsIntoTerms_data();
    void splitsIntoTerms();
    void firstEntriesStartTheFilter_data();
    void firstEntriesStartTheFilter();
};

void TestEntryFilter::filterFindsWhatTheSearchFinds_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("expectedCount");
    QTest::newRow("Greek part of a last name") << "παπα" << 2;
    QTest::newRow("capitals and no accents") << "ΠΑΠΑΔΟ" << 1;
    QTest::newRow("final sigma in a first name") << "κωστας" << 1;
    QTest::newRow("Latin umlaut left out") << "muller" << 1;
    QTest::newRow("part of a telephone number") << "210" << 2;
    QTest::newRow("first name") << "betty" << 1;
    QTest::newRow("any run") << "b*n" << 2;
    QTest::newRow("one character") << "b?b" << 1;
    QTest::newRow("digits") << "#9" << 3;
    QTest::newRow("list") << "[ab]d" << 1;
    QTest::newRow("negated list") << "6[!9]" << 0;
    QTest::newRow("two words, both must match") << "brown betty" << 1;
    QTest::newRow("words in two fields and a number") << "αρ 69" << 1;
    QTest::newRow("nothing matches") << "xyz" << 0;
}

// Each word finds what a search with it as one criterion finds, in any of the three boxes;
// every word must find the entry.
void TestEntryFilter::filterFindsWhatTheSearchFinds() {
    QFETCH(QString, filter);
    QFETCH(int, expectedCount);
    ListBook book(mixedBook());
    QSet<QString> expected;
    bool firstTerm = true;
    for (const QString& term : ::filterTerms(filter)) {
        QSet<QString> found;
        for (const QString& name : book.searchLastNames(term, {}, {}) +
                                       book.searchLastNames({}, term, {}) +
                                       book.searchLastNames({}, {}, term))
            found.insert(name);
        expected = firstTerm ? found : expected & found;
        firstTerm = false;
    }
    auto db = book.open();
    QStringList inOrder;
    for (const QString& name : filtered(*db, {}))
        if (expected.contains(name))
            inOrder << name;
    QCOMPARE(filtered(*db, filter), inOrder);
    QCOMPARE(inOrder.size(), expectedCount);
}

// The search never finds an entry whose first name holds no value; the list shows every
// entry, so its filter finds one by its last name or number.
void TestEntryFilter::filterFindsEntriesWithoutFirstName() {
    ListBook book({entry("Nullman", QVariant(), "2109"), entry("Adams", "Ann", "2101")});
    auto db = book.open();
    QCOMPARE(filtered(*db, {}), (QStringList{"Adams", "Nullman"}));
    QCOMPARE(filtered(*db, "null"), QStringList{"Nullman"});
    QCOMPARE(filtered(*db, "2109"), QStringList{"Nullman"});
    QCOMPARE(book.searchLastNames("null", {}, {}), QStringList());
}

void TestEntryFilter::unfinishedPatternIsRefused() {
    ListBook book(mixedBook());
    auto db = book.open();
    try {
        openEntries(*db, "[ab");
        QFAIL("an unclosed list was taken as a pattern");
    } catch (const engine::EngineError& error) {
        QCOMPARE(error.record().Number, engine::Err::Syntax);
    }
}

void TestEntryFilter::splitsIntoTerms_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("blanks only") << "  \t " << QStringList();
    QTest::newRow("words") << " maria  παπα " << QStringList{"maria", "παπα"};
    QTest::newRow("blank inside a list") << "a[ b]c d" << QStringList{"a[ b]c", "d"};
}

void TestEntryFilter::splitsIntoTerms() {
    QFETCH(QString, filter);
    QFETCH(QStringList, terms);
    QCOMPARE(::filterTerms(filter), terms);
}

void TestEntryFilter::firstEntriesStartTheFilter_data() {
    // Enough of them among the first entries, for a filter the search index does not narrow.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("lookedUp"); // found among the entries of a word the index looks up
    QTest::newRow("a letter of many names") << "α" << true << false;
    QTest::newRow("part of a first name") << "ΜΑ" << true << false;
    QTest::newRow("part of a number") << "69" << true << false;
    QTest::newRow("two words") << "ου 1" << true << false;
    QTest::newRow("names late in the order only") << "Brown" << false << false;
    QTest::newRow("nothing matches") << "xyz" << false << false;
    QTest::newRow("a word the search index looks up") << "ΜΑΡΙΑ" << false << false;
    QTest::newRow("a word it looks up and one it does not") << "πουλ 69" << true << true;
}

// The first entries of a filter, found among the book's first ones and the rest of the last
// name there, or among those of a word the search index looks up, are the start of the whole
// filter's entries, row for row.
void TestEntryFilter::firstEntriesStartTheFilter() {
    QFETCH(QString, filter);
    QFETCH(bool, shown);
    QFETCH(bool, lookedUp);
    const QStringList lastNames = {"Παπαδόπουλος", "Αγγέλου", "Brown", "Κωστόπουλος", "Ανδρέου"};
    const QStringList firstNames = {"Μαρία", "Γιώργος", "Ann", "Νίκος"};
    QList<Entry> entries;
    for (int i = 0; i < 200; ++i)
        entries << entry(lastNames[i % lastNames.size()], firstNames[i % firstNames.size()],
                         QString::number(6900 + i * 37 % 500));
    ListBook book(entries);
    auto db = book.open();
    const auto everything = openEntries(*db, {});
    const auto first = openFirstEntries(*db, filter, *everything, 30, 5);
    QCOMPARE(bool(first), shown);
    if (!first)
        return;
    const auto all = openEntries(*db, filter);
    const auto bookmarks = [](EntryPages& pages, int count) {
        QList<QByteArray> marks;
        for (const phonebook::Entry& entry : pages.read(0, count))
            marks << entry.bookmark;
        return marks;
    };
    QVERIFY(first->count() >= 5 && first->count() < all->count());
    QCOMPARE(bookmarks(*first, first->count()), bookmarks(*all, first->count()));
    // The bound's last name is there whole: the next entry has another last name.
    QVERIFY(lookedUp || first->read(first->count() - 1, 1).first().lastName !=
                            all->read(first->count(), 1).first().lastName);
    QVERIFY(!openFirstEntries(*db, filter, *everything, 50, 5)); // a book not much longer
}

QTEST_GUILESS_MAIN(TestEntryFilter)
#include "test_entryfilter.moc"
