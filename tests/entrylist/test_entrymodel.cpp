// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The list's model over the phone book's entries: order and columns, paging, and a change
// made elsewhere appearing after a reload.

#include "listbook.h"

#include "entrylist/entrymodel.h"
#include "phonebook/entryfilter.h"

#include <QTest>

namespace {

QStringList lastNames(const EntryModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.entryAt(row)->lastName;
    return names;
}

// A list of any size that reads nothing but records what it is asked for.
class RecordingPages final : public EntryPages {
public:
    explicit RecordingPages(int size) : m_size(size) {}
    int count() const override { return m_size; }
    QList<phonebook::Entry> read(int first, int count) override {
        reads << std::pair(first, count);
        QList<phonebook::Entry> entries;
        for (int i = first; i < std::min(first + count, m_size); ++i) {
            phonebook::Entry entry;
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
    void changeMadeElsewhereAppearsAfterReload();
};

void TestEntryModel::rowsFollowTheGreekOrder() {
    ListBook book(mixedBook());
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

// As the browser changes an entry on its own connection: the list reads it again, finds the
// entry by its bookmark at its new place in the order, with the new values.
void TestEntryModel::changeMadeElsewhereAppearsAfterReload() {
    ListBook book(mixedBook());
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
