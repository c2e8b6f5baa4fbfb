// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The list's model over the engine: order, paging, the filter against the search, and a
// change made elsewhere appearing after a reload.

#include "entryfilter.h"
#include "entrymodel.h"
#include "errors.h"
#include "listbook.h"

#include <QSet>
#include <QTest>

namespace {

// Under the Greek order: Κωστόπουλος, Παπαδάκης, Παπαδόπουλος, Adams, Brown, Brownson, Müller.
QList<Entry> filterBook() {
    return {entry(QStringLiteral("Brownson"), QStringLiteral("Betty"), "3103"),
            entry(QStringLiteral("Παπαδόπουλος"), QStringLiteral("Γιώργος"), "6901"),
            entry(QStringLiteral("Adams"), QStringLiteral("Ann"), "2101"),
            entry(QStringLiteral("Κωστόπουλος"), QStringLiteral("Κώστας"), "2310"),
            entry(QStringLiteral("Brown"), QStringLiteral("Bob"), "2102"),
            entry(QStringLiteral("Müller"), QStringLiteral("Jörg"), "0049"),
            entry(QStringLiteral("Παπαδάκης"), QStringLiteral("Μαρία"), "6902")};
}

QStringList lastNames(const EntryModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.entryAt(row)->lastName;
    return names;
}

QStringList filtered(engine::Database& db, const QString& filter) {
    EntryModel model;
    model.setEntries(openEntries(db, filter));
    return lastNames(model);
}

// A list of any size that reads nothing but records what it is asked for.
class RecordingPages final : public EntryPages {
public:
    explicit RecordingPages(int size) : m_size(size) {}
    int count() const override { return m_size; }
    QList<ListEntry> read(int first, int count) override {
        reads << std::pair(first, count);
        QList<ListEntry> entries;
        for (int i = first; i < std::min(first + count, m_size); ++i) {
            ListEntry entry;
            entry.bookmark = QByteArray::number(i);
            entry.lastName = QString::number(i);
            entries << entry;
        }
        return entries;
    }
    int positionOf(const QByteArray& bookmark) override { return bookmark.toInt(); }
    void reload() override {}

    QList<std::pair<int, int>> reads;

private:
    int m_size;
};

} // namespace

class TestEntryModel : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheGreekOrder();
    void readsOnlyThePagesShown();
    void filterFindsWhatTheSearchFinds_data();
    void filterFindsWhatTheSearchFinds();
    void filterFindsEntriesWithoutFirstName();
    void unfinishedPatternIsRefused();
    void splitsIntoTerms_data();
    void splitsIntoTerms();
    void changeMadeElsewhereAppearsAfterReload();
    void firstEntriesStartTheFilter_data();
    void firstEntriesStartTheFilter();
};

void TestEntryModel::rowsFollowTheGreekOrder() {
    ListBook book(filterBook());
    auto db = book.open();
    EntryModel model;
    model.setEntries(openEntries(*db, {}));
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.columnCount(), int(EntryModel::ColumnCount));
    QCOMPARE(lastNames(model), (QStringList{"Κωστόπουλος", "Παπαδάκης", "Παπαδόπουλος", "Adams",
                                            "Brown", "Brownson", "Müller"}));
    QCOMPARE(model.data(model.index(3, EntryModel::FirstName)).toString(), "Ann");
    QCOMPARE(model.data(model.index(3, EntryModel::Telephone)).toString(), "2101");
    QCOMPARE(model.headerData(EntryModel::OtherTelephones, Qt::Horizontal).toString(),
             "Other telephones");
}

void TestEntryModel::readsOnlyThePagesShown() {
    EntryModel model;
    auto pages = std::make_unique<RecordingPages>(1'000'000);
    RecordingPages& recorded = *pages;
    model.setEntries(std::move(pages));
    QCOMPARE(model.rowCount(), 1'000'000);
    QVERIFY(recorded.reads.isEmpty());

    QCOMPARE(model.data(model.index(500'000, EntryModel::LastName)).toString(), "500000");
    QCOMPARE(model.data(model.index(500'010, EntryModel::Telephone)).toString(), QString());
    QCOMPARE(recorded.reads.size(), 1);
    const auto [first, count] = recorded.reads.first();
    QVERIFY(first <= 500'000 && first + count > 500'010);
    QVERIFY(count <= 256);

    // Scrolling through the whole list keeps only a few pages: the first is read again.
    for (int row = 0; row < 1'000'000; row += 1000)
        model.data(model.index(row, 0));
    const qsizetype before = recorded.reads.size();
    model.data(model.index(0, 0));
    QCOMPARE(recorded.reads.size(), before + 1);
    QCOMPARE(model.rowOf("4711"), 4711);
}

void TestEntryModel::filterFindsWhatTheSearchFinds_data() {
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
void TestEntryModel::filterFindsWhatTheSearchFinds() {
    QFETCH(QString, filter);
    QFETCH(int, expectedCount);
    ListBook book(filterBook());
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
void TestEntryModel::filterFindsEntriesWithoutFirstName() {
    ListBook book({entry("Nullman", QVariant(), "2109"), entry("Adams", "Ann", "2101")});
    auto db = book.open();
    QCOMPARE(filtered(*db, {}), (QStringList{"Adams", "Nullman"}));
    QCOMPARE(filtered(*db, "null"), QStringList{"Nullman"});
    QCOMPARE(filtered(*db, "2109"), QStringList{"Nullman"});
    QCOMPARE(book.searchLastNames("null", {}, {}), QStringList());
}

void TestEntryModel::unfinishedPatternIsRefused() {
    ListBook book(filterBook());
    auto db = book.open();
    try {
        openEntries(*db, "[ab");
        QFAIL("an unclosed list was taken as a pattern");
    } catch (const engine::EngineError& error) {
        QCOMPARE(error.record().Number, engine::Err::Syntax);
    }
}

void TestEntryModel::splitsIntoTerms_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("blanks only") << "  \t " << QStringList();
    QTest::newRow("words") << " maria  παπα " << QStringList{"maria", "παπα"};
    QTest::newRow("blank inside a list") << "a[ b]c d" << QStringList{"a[ b]c", "d"};
}

void TestEntryModel::splitsIntoTerms() {
    QFETCH(QString, filter);
    QFETCH(QStringList, terms);
    QCOMPARE(::filterTerms(filter), terms);
}

// As the browser changes an entry on its own connection: the list reads it again, finds the
// entry by its bookmark at its new place in the order, with the new values.
void TestEntryModel::changeMadeElsewhereAppearsAfterReload() {
    ListBook book(filterBook());
    auto db = book.open();
    EntryModel model;
    model.setEntries(openEntries(*db, {}));
    const QByteArray adams = model.entryAt(3)->bookmark;
    QCOMPARE(model.entryAt(3)->lastName, "Adams");

    auto browser = book.open();
    auto full = browser->OpenRecordset(QStringLiteral("SELECT * FROM Directory ORDER BY LastName"));
    full->setBookmark(adams);
    full->Edit();
    full->SetValue(QStringLiteral("LastName"), QStringLiteral("Zorba"));
    full->SetValue(QStringLiteral("Telephone"), QStringLiteral("9999"));
    full->Update();
    full->MoveFirst();
    full->Delete();
    browser.reset();

    model.reload();
    QCOMPARE(model.rowCount(), 6);
    const int row = model.rowOf(adams);
    QCOMPARE(row, 5);
    QCOMPARE(model.entryAt(row)->lastName, "Zorba");
    QCOMPARE(model.data(model.index(row, EntryModel::Telephone)).toString(), "9999");
    QCOMPARE(model.rowOf(QByteArray("123456")), -1);
}

QTEST_GUILESS_MAIN(TestEntryModel)
#include "test_entrymodel.moc"

void TestEntryModel::firstEntriesStartTheFilter_data() {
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
void TestEntryModel::firstEntriesStartTheFilter() {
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
        for (const ListEntry& entry : pages.read(0, count))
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
