// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The list over a phone book on the tests' own server follows the saves of other users by
// itself, and keeps the user's place and selection while it does.

#include "pgcluster.h"
#include "phonebookbuilder.h"

#include "engine/database.h"
#include "entrylist/entrymodel.h"
#include "entrylist/frmList.h"
#include "phonebook/format.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using testsupport::PgCluster;

class TestListFollows : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    QTemporaryDir m_dir;
    QString m_book;

    static QStringList lastNames(const frmList& list, const QModelIndexList& rows) {
        QStringList names;
        for (const QModelIndex& index : rows)
            names << list.model().entryAt(index.row())->lastName;
        names.sort();
        return names;
    }

private slots:
    void initTestCase() {
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase("office"), qPrintable(m_cluster->failure()));
        m_book = m_cluster->uri("office", "staff");
        QList<Entry> entries;
        for (int i = 0; i < 120; ++i)
            entries << entry(QStringLiteral("Name %1").arg(i, 3, 10, QChar('0')), "x",
                             QString::number(1000 + i));
        const auto failure = makePhoneBook(m_book, entries);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    }

    // Another user adds an entry before the ones on screen, changes one and deletes one below:
    // the list shows it all without being touched, with the same entry at its top, the same
    // entries selected and the same one current.
    void othersSavesShowByThemselves() {
        frmList list;
        QVERIFY(list.load(m_dir.path(), m_book));
        list.resize(600, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto* grid = list.findChild<QTableView*>("grdEntries");
        const auto* count = list.findChild<QLabel*>("lblCount");
        QTRY_COMPARE(count->text(), QStringLiteral("120 of 120"));
        grid->scrollTo(list.model().index(60, 0), QAbstractItemView::PositionAtTop);
        grid->setCurrentIndex(list.model().index(64, 0));
        grid->selectionModel()->select(list.model().index(62, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QString top = list.model().entryAt(grid->rowAt(0))->lastName;
        QCOMPARE(top, QStringLiteral("Name 060"));
        const QStringList selected = {"Name 062", "Name 064"};
        QCOMPARE(lastNames(list, grid->selectionModel()->selectedRows()), selected);

        {
            const auto other = engine::Database::OpenDatabase(m_book, false);
            addEntries(*other, {entry("Aaron", "x", "1")});
            const auto rows = other->OpenRecordset(phonebook::fullListSource);
            rows->moveTo(100);
            rows->Delete();
            rows->moveTo(70);
            rows->Edit();
            rows->SetValue(phonebook::field::firstName, QStringLiteral("Ζωή"));
            rows->Update();
        }
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("120 of 120"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(list.model().entryAt(0)->lastName, QStringLiteral("Aaron"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(list.model().entryAt(70)->firstName, QStringLiteral("Ζωή"), 5000);
        QCOMPARE(list.model().entryAt(grid->rowAt(0))->lastName, top);
        QCOMPARE(list.model().entryAt(grid->currentIndex().row())->lastName,
                 QStringLiteral("Name 064"));
        QCOMPARE(lastNames(list, grid->selectionModel()->selectedRows()), selected);
    }
};

QTEST_MAIN(TestListFollows)
#include "test_listfollows.moc"
