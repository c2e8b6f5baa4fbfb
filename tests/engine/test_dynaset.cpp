// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Record sets: moves, the current row after edits, additions and deletions, field rules,
// Null against empty text.

#include "bookfixture.h"

#include "engine/greek.h"
#include "engine/sqlite/connection.h"
#include "engine/sqlite/deferredorder.h"

#include <sqlite3.h>

using namespace engine;

namespace {

QString currentName(const Recordset& rows) {
    return rows.Value("LastName").toString();
}

// The first column of the first row of `sql`, read by SQLite alone.
QString outsideText(const QString& file, const char* sql) {
    sqlite3* db = openOutside(file);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    QString text;
    if (sqlite3_step(statement) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

const char* const orderIndexSql =
    "SELECT sql FROM sqlite_schema WHERE name = 'zd_order_People_LastName'";

} // namespace

class TestDynaset : public QObject {
    Q_OBJECT

private:
    BookFixture m_book;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Recordset> m_rows;

    void openWith(const QStringList& names) {
        m_db = m_book.create();
        for (int i = 0; i < names.size(); ++i)
            ENGINE_OK(BookFixture::add(*m_db, names[i], QString::number(i)));
        m_rows = m_db->OpenRecordset(peopleSource);
    }

private slots:
    void cleanup() {
        m_rows.reset();
        m_db.reset();
        QFile::remove(m_book.file);
    }

    // A statement's text prepared again while a run of it is under way (a nested use) runs on
    // a statement of its own: neither resets the other.
    void nestedStatementsRunApart() {
        openWith({"Gamma", "Alpha", "Beta"});
        const auto connection = Connection::open(m_book.file, false, false);
        const QString sql = "SELECT LastName FROM People ORDER BY LastName";
        QStringList outer, inner;
        Statement first = connection->prepare(sql);
        while (first.next()) {
            outer << first.text(0);
            Statement second = connection->prepare(sql);
            QStringList all;
            while (second.next())
                all << second.text(0);
            inner << all.join(',');
        }
        QCOMPARE(outer, QStringList({"Alpha", "Beta", "Gamma"}));
        QCOMPARE(inner, QStringList(3, "Alpha,Beta,Gamma"));
    }

    void moves() {
        openWith({"Gamma", "Alpha", "Beta"});
        QCOMPARE(m_rows->RecordCount(), 3);
        QCOMPARE(currentName(*m_rows), QString("Alpha"));
        QVERIFY(!m_rows->Bof() && !m_rows->Eof());
        m_rows->MoveLast();
        QCOMPARE(currentName(*m_rows), QString("Gamma"));
        m_rows->MoveNext();
        QVERIFY(m_rows->Eof() && !m_rows->Bof());
        QCOMPARE(engineErrorOf([&] { currentName(*m_rows); }), Err::NoCurrentRecord);
        QCOMPARE(engineErrorOf([&] { m_rows->MoveNext(); }), Err::NoCurrentRecord);
        m_rows->MovePrevious();
        QCOMPARE(currentName(*m_rows), QString("Gamma"));
        m_rows->MoveFirst();
        m_rows->MovePrevious();
        QVERIFY(m_rows->Bof() && !m_rows->Eof());
        QCOMPARE(engineErrorOf([&] { m_rows->MovePrevious(); }), Err::NoCurrentRecord);
        m_rows->MoveNext();
        QCOMPARE(currentName(*m_rows), QString("Alpha"));
    }

    // A list reads any part of the set by position, and finds an entry of another set of the
    // same table by its bookmark.
    void positionsAndBookmarks() {
        openWith({"Gamma", "Alpha", "Beta", "Delta"});
        QCOMPARE(m_rows->absolutePosition(), 0);
        m_rows->moveTo(2);
        QCOMPARE(currentName(*m_rows), QString("Delta"));
        QCOMPARE(m_rows->absolutePosition(), 2);
        const QByteArray delta = m_rows->Bookmark();
        m_rows->MoveNext();
        QCOMPARE(m_rows->absolutePosition(), 3);
        m_rows->MoveNext();
        QCOMPARE(m_rows->absolutePosition(), -1); // Eof
        QCOMPARE(engineErrorOf([&] { m_rows->moveTo(4); }), Err::NoCurrentRecord);
        QCOMPARE(engineErrorOf([&] { m_rows->moveTo(-1); }), Err::NoCurrentRecord);
        QCOMPARE(engineErrorOf([&] { m_rows->Bookmark(); }), Err::NoCurrentRecord);
        m_rows->setBookmark(delta);
        QCOMPARE(currentName(*m_rows), QString("Delta"));

        auto others = m_db->OpenRecordset("SELECT * FROM People WHERE LastName > 'C' ORDER BY "
                                          "LastName");
        others->setBookmark(delta);
        QCOMPARE(others->absolutePosition(), 0);
        m_rows->MoveFirst();
        QCOMPARE(engineErrorOf([&] { others->setBookmark(m_rows->Bookmark()); }),
                 Err::InvalidBookmark);
        QCOMPARE(engineErrorOf([&] { others->setBookmark("not a key"); }), Err::InvalidBookmark);
        QCOMPARE(currentName(*others), QString("Delta")); // a refused bookmark moves nothing
        m_rows->setBookmark(delta);
        m_rows->Delete();
        QCOMPARE(engineErrorOf([&] { m_rows->setBookmark(delta); }), Err::InvalidBookmark);
    }

    // A temporary query takes parameters and writes nothing to the file.
    void temporaryQuery() {
        openWith({"Gamma", "Alpha", "Beta"});
        auto query = m_db->temporaryQueryDef(
            "PARAMETERS Part TEXT; SELECT * FROM People WHERE LastName LIKE Part ORDER BY "
            "LastName");
        query->SetParameter("part", "*a*");
        auto found = query->OpenRecordset();
        QCOMPARE(found->RecordCount(), 3);
        query->SetParameter("Part", "b*");
        QCOMPARE(query->OpenRecordset()->RecordCount(), 1);
        QCOMPARE(engineErrorOf([&] { m_db->QueryDefs(QString()); }), Err::ItemNotFound);
    }

    void emptySet() {
        openWith({});
        QCOMPARE(m_rows->RecordCount(), 0);
        QVERIFY(m_rows->Bof() && m_rows->Eof());
        for (const auto& act : std::initializer_list<std::function<void()>>{
                 [&] { m_rows->MoveFirst(); }, [&] { m_rows->MoveLast(); },
                 [&] { m_rows->MoveNext(); }, [&] { m_rows->Delete(); }, [&] { m_rows->Edit(); },
                 [&] { currentName(*m_rows); }})
            QCOMPARE(engineErrorOf(act), Err::NoCurrentRecord);
        m_rows->AddNew();
        m_rows->SetValue("LastName", "First");
        m_rows->SetValue("Telephone", "1");
        ENGINE_OK(m_rows->Update());
        QCOMPARE(m_rows->RecordCount(), 1);
        m_rows->MoveFirst();
        QCOMPARE(currentName(*m_rows), QString("First"));
    }

    // The new row joins the end of the set and the current row stays; a requery sorts it in.
    void addKeepsCurrentRow() {
        openWith({"Beta", "Gamma"});
        m_rows->AddNew();
        QVERIFY(!m_rows->Value("LastName").isValid());
        m_rows->SetValue("LastName", "Alpha");
        m_rows->SetValue("Telephone", "9");
        ENGINE_OK(m_rows->Update());
        QCOMPARE(m_rows->EditMode(), Recordset::EditState::None);
        QCOMPARE(currentName(*m_rows), QString("Beta"));
        QCOMPARE(m_rows->RecordCount(), 3);
        m_rows->MoveLast();
        QCOMPARE(currentName(*m_rows), QString("Alpha"));
        QVERIFY(m_rows->Value("Primary").toInt() > 0);
        m_rows->Requery();
        QCOMPARE(currentName(*m_rows), QString("Alpha"));
    }

    void editAndCancel() {
        openWith({"Alpha", "Beta"});
        m_rows->Edit();
        m_rows->SetValue("FirstName", "Άννα");
        QCOMPARE(m_rows->Value("FirstName").toString(), QString("Άννα"));
        m_rows->CancelUpdate();
        QCOMPARE(m_rows->Value("FirstName").toString(), QString("x"));
        m_rows->Edit();
        m_rows->SetValue("FirstName", "Άννα");
        ENGINE_OK(m_rows->Update());
        m_rows->MoveNext();
        m_rows->MovePrevious();
        QCOMPARE(m_rows->Value("FirstName").toString(), QString("Άννα"));
        QCOMPARE(engineErrorOf([&] { m_rows->SetValue("FirstName", "y"); }), Err::NotEditing);
        m_rows->Edit();
        QCOMPARE(engineErrorOf([&] { m_rows->SetValue("Primary", 7); }), Err::NotUpdatable);
        QCOMPARE(engineErrorOf([&] { m_rows->SetValue("Nickname", "y"); }), Err::ItemNotFound);
    }

    // Delete leaves no current row; the next move finds the row after it.
    void deletes_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("afterMoveNext"); // empty: at the end
        QTest::newRow("first") << 0 << "Beta";
        QTest::newRow("middle") << 1 << "Gamma";
        QTest::newRow("last") << 2 << "";
    }
    void deletes() {
        QFETCH(int, at);
        QFETCH(QString, afterMoveNext);
        openWith({"Alpha", "Beta", "Gamma"});
        for (int i = 0; i < at; ++i)
            m_rows->MoveNext();
        ENGINE_OK(m_rows->Delete());
        QCOMPARE(m_rows->RecordCount(), 2);
        QVERIFY(!m_rows->Bof() && !m_rows->Eof());
        QCOMPARE(engineErrorOf([&] { currentName(*m_rows); }), Err::NoCurrentRecord);
        QCOMPARE(engineErrorOf([&] { m_rows->Delete(); }), Err::NoCurrentRecord);
        m_rows->MoveNext();
        if (afterMoveNext.isEmpty())
            QVERIFY(m_rows->Eof());
        else
            QCOMPARE(currentName(*m_rows), afterMoveNext);
        QCOMPARE(m_db->OpenRecordset(peopleSource)->RecordCount(), 2);
    }

    void deleteOnlyRow() {
        openWith({"Alone"});
        ENGINE_OK(m_rows->Delete());
        m_rows->MoveNext();
        QVERIFY(m_rows->Eof() && m_rows->Bof());
        QCOMPARE(engineErrorOf([&] { m_rows->MoveFirst(); }), Err::NoCurrentRecord);
    }

    // A row that another set deleted is skipped when a move reaches it.
    void rowDeletedElsewhere() {
        openWith({"Alpha", "Beta", "Gamma"});
        const auto other = m_db->OpenRecordset(peopleSource);
        other->MoveNext();
        other->Delete();
        m_rows->MoveNext();
        QCOMPARE(currentName(*m_rows), QString("Gamma"));
        QCOMPARE(m_rows->RecordCount(), 2);
    }

    // An edit or a delete goes only to the entry as the set read it: one that another set
    // changed or deleted meanwhile, or that another program replaced by writing another book
    // over the file in place, is refused and keeps the other's change. After a refused edit
    // the set shows the entry as it is now.
    void staleEntryIsRefused_data() {
        QTest::addColumn<bool>("deleting");     // else editing
        QTest::addColumn<QString>("elsewhere"); // what happened to the entry meanwhile
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("nowFirst"); // its first name afterwards; empty: gone
        QTest::newRow("edit, changed elsewhere")
            << false << "changed" << Err::RecordChanged << "Other";
        QTest::newRow("edit, deleted elsewhere") << false << "deleted" << Err::RecordGone << "";
        QTest::newRow("edit, book written over")
            << false << "rewritten" << Err::RecordChanged << "New";
        QTest::newRow("delete, changed elsewhere")
            << true << "changed" << Err::RecordChanged << "Other";
        QTest::newRow("delete, deleted elsewhere") << true << "deleted" << Err::RecordGone << "";
        QTest::newRow("delete, book written over")
            << true << "rewritten" << Err::RecordChanged << "New";
    }
    void staleEntryIsRefused() {
        QFETCH(bool, deleting);
        QFETCH(QString, elsewhere);
        QFETCH(int, number);
        QFETCH(QString, nowFirst);
        openWith({"Alpha", "Beta"});
        if (elsewhere == "changed") {
            const auto other = m_db->OpenRecordset(peopleSource);
            other->Edit();
            other->SetValue("FirstName", "Other");
            other->Update();
        } else if (elsewhere == "deleted") {
            m_db->OpenRecordset(peopleSource)->Delete();
        } else {
            BookFixture replacement;
            {
                const auto db = replacement.create();
                BookFixture::add(*db, "Omega", "0", "New");
            }
            QFile source(replacement.file), target(m_book.file);
            QVERIFY(source.open(QIODevice::ReadOnly) && target.open(QIODevice::ReadWrite));
            QVERIFY(target.write(source.readAll()) > 0);
        }
        const int refused = engineErrorOf([&] {
            if (deleting) {
                m_rows->Delete();
                return;
            }
            m_rows->Edit();
            m_rows->SetValue("FirstName", "Mine");
            m_rows->Update();
        });
        QCOMPARE(refused, number);
        m_rows->CancelUpdate();
        const auto fresh = m_db->OpenRecordset(peopleSource);
        QCOMPARE(fresh->Value("FirstName").toString(), nowFirst.isEmpty() ? "x" : nowFirst);
        if (!deleting && !nowFirst.isEmpty())
            QCOMPARE(m_rows->Value("FirstName").toString(), nowFirst);
    }

    // A move that fails just after a deletion leaves the deleted row current: there is no
    // row to read until a move succeeds.
    void failedMoveAfterDelete() {
        openWith({"Alpha", "Beta"});
        m_rows->Delete();
        m_db->Close();
        QCOMPARE(engineErrorOf([&] { m_rows->MoveNext(); }), Err::ObjectClosed);
        QCOMPARE(engineErrorOf([&] { m_rows->Value("LastName"); }), Err::NoCurrentRecord);
        QCOMPARE(engineErrorOf([&] { m_rows->Edit(); }), Err::NoCurrentRecord);
    }

    // A move that skips a row deleted elsewhere and then fails to read the next one leaves
    // the row it started from current: an edit goes to that row and to no other.
    void failedMoveAfterSkippingDeletedRow() {
        openWith({"Alpha", "Beta", "Delta", "Gamma"});
        m_rows = m_db->OpenRecordset("SELECT LastName, FirstName, LastName LIKE Telephone AS "
                                     "Odd FROM People ORDER BY LastName");
        m_rows->MoveLast();
        m_rows->MovePrevious();
        QCOMPARE(currentName(*m_rows), QString("Delta"));
        const auto other = m_db->OpenRecordset(peopleSource);
        other->Edit();
        other->SetValue("Telephone", "["); // reading Alpha now fails: a malformed pattern
        ENGINE_OK(other->Update());
        other->MoveNext();
        other->Delete(); // Beta
        QCOMPARE(engineErrorOf([&] { m_rows->MovePrevious(); }), Err::Syntax);
        QCOMPARE(currentName(*m_rows), QString("Delta"));
        m_rows->Edit();
        m_rows->SetValue("FirstName", "Edited");
        ENGINE_OK(m_rows->Update());
        QStringList entries;
        for (other->MoveFirst(); !other->Eof(); other->MoveNext())
            entries << other->Value("LastName").toString() + ':' +
                           other->Value("FirstName").toString();
        QCOMPARE(entries, QStringList({"Alpha:x", "Delta:Edited", "Gamma:x"}));
    }

    // A Requery that fails part way leaves no row current, not the row it had before on
    // another row's key.
    void failedRequery() {
        m_db = m_book.create();
        for (const char* last : {"Alpha", "Beta", "Delta", "Gamma"})
            ENGINE_OK(BookFixture::add(*m_db, last, last, "*"));
        m_rows = m_db->OpenRecordset(
            "SELECT * FROM People WHERE LastName LIKE FirstName ORDER BY LastName");
        m_rows->MoveNext();
        QCOMPARE(currentName(*m_rows), QString("Beta"));
        const auto other = m_db->OpenRecordset(peopleSource);
        other->Delete(); // Alpha
        other->MoveLast();
        other->Edit();
        other->SetValue("FirstName", "["); // testing Gamma now fails: a malformed pattern
        ENGINE_OK(other->Update());
        QCOMPARE(engineErrorOf([&] { m_rows->Requery(); }), Err::Syntax);
        QCOMPARE(engineErrorOf([&] { m_rows->Edit(); }), Err::NoCurrentRecord);
    }

    // Null and empty text are different values, both kept as they were given.
    void nullAgainstEmpty() {
        openWith({});
        m_rows->AddNew();
        m_rows->SetValue("LastName", "Both");
        m_rows->SetValue("Telephone", "1");
        m_rows->SetValue("E-Mail", "");
        ENGINE_OK(m_rows->Update());
        m_rows->Requery();
        QVERIFY(m_rows->Value("E-Mail").isValid());
        QCOMPARE(m_rows->Value("E-Mail").toString(), QString(""));
        QVERIFY(!m_rows->Value("FirstName").isValid());
        m_rows->Edit();
        m_rows->SetValue("E-Mail", QVariant());
        ENGINE_OK(m_rows->Update());
        QVERIFY(!m_rows->Value("e-mail").isValid());
    }

    void fieldRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("required telephone Null") << "Telephone" << QVariant() << Err::RequiredNull;
        QTest::newRow("required last name Null") << "LastName" << QVariant() << Err::RequiredNull;
        QTest::newRow("empty telephone") << "Telephone" << QVariant("") << Err::ZeroLength;
        QTest::newRow("empty first name") << "FirstName" << QVariant("") << Err::ZeroLength;
        QTest::newRow("telephone of 21")
            << "Telephone" << QVariant(QString(21, '1')) << Err::TooLong;
        QTest::newRow("last name of 51")
            << "LastName" << QVariant(QString(51, u'Ω')) << Err::TooLong;
        QTest::newRow("last name of 50 Greek letters")
            << "LastName" << QVariant(QString(50, u'Ω')) << 0;
        QTest::newRow("empty e-mail") << "E-Mail" << QVariant("") << 0;
    }
    void fieldRules() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, number);
        openWith({});
        m_rows->AddNew();
        m_rows->SetValue("LastName", "Name");
        m_rows->SetValue("Telephone", "1");
        m_rows->SetValue(field, value);
        QString description;
        QCOMPARE(engineErrorOf([&] { m_rows->Update(); }, &description), number);
        if (number != 0)
            QVERIFY2(description.contains(field), qPrintable(description));
        QCOMPARE(m_db->OpenRecordset(peopleSource)->RecordCount(), number == 0 ? 1 : 0);
    }

    // A set from a stored query is updatable like the full list.
    void storedQuerySetIsUpdatable() {
        openWith({"Alpha", "Beta"});
        const auto query = m_db->QueryDefs("Find");
        query->SetParameter("Last", "*et*");
        query->SetParameter("First", "*");
        const auto found = query->OpenRecordset();
        QCOMPARE(found->RecordCount(), 1);
        found->Edit();
        found->SetValue("FirstName", "Βασίλης");
        ENGINE_OK(found->Update());
        m_rows->Requery();
        m_rows->MoveLast();
        QCOMPARE(m_rows->Value("FirstName").toString(), QString("Βασίλης"));
    }

    // Changes inside a transaction are committed together, or dropped together.
    void transactions() {
        openWith({});
        for (const bool keep : {false, true}) {
            m_db->BeginTrans();
            for (const char* tele : {"1", "2"}) {
                m_rows->AddNew();
                m_rows->SetValue("LastName", "Bulk");
                m_rows->SetValue("Telephone", tele);
                ENGINE_OK(m_rows->Update());
            }
            keep ? m_db->CommitTrans() : m_db->Rollback();
            QCOMPARE(m_db->OpenRecordset(peopleSource)->RecordCount(), keep ? 2 : 0);
        }
    }

    // A load large enough to leave the order index to its commit: the rows read in order inside
    // the transaction, and afterwards the index stands as it was and holds every row; a
    // rollback keeps it too.
    void largeLoad() {
        openWith({});
        const QString index = outsideText(m_book.file, orderIndexSql);
        QVERIFY(!index.isEmpty());
        const int rows = int(DeferredOrder::deferredFrom) + 10;
        for (const bool keep : {false, true}) {
            m_db->BeginTrans();
            for (int i = 0; i < rows; ++i) {
                m_rows->AddNew();
                m_rows->SetValue("LastName", QStringLiteral("Όνομα %1").arg((i * 7919) % rows));
                m_rows->SetValue("Telephone", QString::number(i));
                ENGINE_OK(m_rows->Update());
            }
            const auto loaded = m_db->OpenRecordset(peopleSource);
            QCOMPARE(loaded->RecordCount(), rows);
            QString previous;
            for (int i = 0; i < 50; ++i, loaded->MoveNext()) {
                QVERIFY(compareGreekOrder(previous.toStdString(),
                                          currentName(*loaded).toStdString()) < 0);
                previous = currentName(*loaded);
            }
            keep ? m_db->CommitTrans() : m_db->Rollback();
            QCOMPARE(outsideText(m_book.file, orderIndexSql), index);
            QCOMPARE(outsideText(m_book.file, "PRAGMA integrity_check"), QString("ok"));
            QCOMPARE(m_db->OpenRecordset(peopleSource)->RecordCount(), keep ? rows : 0);
        }
    }

    // Sets outliving their closed database fail cleanly instead of touching a freed handle.
    void setAfterClose() {
        openWith({"Alpha", "Beta"});
        m_db->Close();
        QCOMPARE(engineErrorOf([&] { m_rows->MoveNext(); }), Err::ObjectClosed);
    }
};

QTEST_GUILESS_MAIN(TestDynaset)
#include "test_dynaset.moc"
