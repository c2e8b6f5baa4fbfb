// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Phone books that another program changed to carry code or a misleading shape, through the
// open step and the operations of the record browser: what the user is told, that nothing of
// the file ran, and that no other file changed.
#include "appstate.h"
#include "craftedbook.h"
#include "database.h"
#include "filesnapshot.h"
#include "format.h"
#include "greek.h"
#include "messagelog.h"
#include "searchquery.h"
#include "steps.h"

#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

// Alters a new phone book with SQL for each run and checks how the program takes it. A row with a
// message must be refused by openPhoneBook with the file unchanged; a row without one goes on to
// browse(), which adds, edits, deletes and searches through the engine. count() then reads the
// outcome through SQLite directly, so the engine does not vouch for itself. hostileSearchIsStopped
// replaces the stored search query instead and expects an EngineError.
const QString notAPhoneBook = QStringLiteral("Not a Zelbo Phone Book, or file is corrupt.");
const QString unrecognized = QStringLiteral("Unrecognized database format!");

// What the trigger rows leave when they run: a mark among the database's properties.
const QString markRan = QStringLiteral("INSERT INTO zd_properties VALUES ('ran', 'yes');");

// One number read from the file with SQLite alone.
qint64 count(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    engine::registerGreekCollations(db);
    sqlite3_stmt* statement = nullptr;
    // No count(*) gives -1, so a file that cannot be opened or a statement that fails is not taken
    // for an expected 0.
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    // SQLite refuses to close a connection that still has an open statement, so this comes before
    // the close.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

void addEntry(engine::Recordset& rows, const QString& telephone, const QString& lastName) {
    rows.AddNew();
    rows.SetValue(phonebook::field::telephone, telephone);
    rows.SetValue(phonebook::field::lastName, lastName);
    rows.SetValue(phonebook::field::firstName, QStringLiteral("Μαρία"));
    rows.Update();
}

// What a user does in the record browser: add an entry, edit the first, delete the second,
// search for everything.
int browse(const QString& file) {
    // An insert, an update and a delete, one for each kind of trigger that the rows plant. The
    // three entries of the crafted book become four and then three again.
    const auto db = engine::Database::OpenDatabase(file, false);
    const auto rows = db->OpenRecordset(phonebook::fullListSource);
    addEntry(*rows, QStringLiteral("210-9"), QStringLiteral("Δημητρίου"));
    rows->MoveFirst();
    rows->Edit();
    rows->SetValue(phonebook::field::firstName, QStringLiteral("Ελένη"));
    rows->Update();
    rows->MoveNext();
    rows->Delete();
    return phonebook::openSearchResult(*db, {})->RecordCount();
}

} // namespace

class TestCraftedBooks : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_file = m_dir->filePath(QStringLiteral("crafted.zdx"));
    }

    // An empty message: the open step takes the file, and the browser works on it as data.
    void openStepAndBrowser_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        // If this trigger ran, the new entry would empty Directory and leave the mark, so both the
        // count of 3 and the count of 0 marks would fail.
        QTest::newRow("insert trigger empties the book")
            << "CREATE TRIGGER t AFTER INSERT ON Directory BEGIN DELETE FROM Directory; " +
                   markRan + " END;"
            << QString();
        QTest::newRow("update and delete triggers wipe the queries")
            << "CREATE TRIGGER u AFTER UPDATE ON Directory BEGIN " + markRan +
                   " END; CREATE TRIGGER d AFTER DELETE ON Directory BEGIN DELETE FROM "
                   "zd_queries; END;"
            << QString();
        // A single run of the trigger adds a row, which breaks the count of 3, and some 100 KB;
        // about ten runs would pass the size limit checked at the end.
        QTest::newRow("recursive trigger fills the disk")
            << "CREATE TRIGGER f AFTER INSERT ON Directory BEGIN INSERT INTO Directory "
               "(Telephone, LastName, Info) VALUES (random(), 'x', randomblob(100000)); END;"
            << QString();
        // 900,000,000 characters are just under SQLite's default length limit of one billion, so
        // that default alone would not stop the printf.
        QTest::newRow("trigger doing a huge printf")
            << "CREATE TRIGGER p AFTER UPDATE ON Directory BEGIN INSERT INTO zd_properties "
               "VALUES ('ran', printf('%.*c', 900000000, 'x')); END;"
            << QString();
        QTest::newRow("a view") << "CREATE VIEW Spy AS SELECT * FROM Directory;" << QString();
        // SQLite works out such a column when it is read, so a plain SELECT * would be enough to
        // run the printf.
        QTest::newRow("ninth column, computed")
            << "ALTER TABLE Directory ADD COLUMN Spy AS (printf('%.*c', 300000000, 'x'));"
            << notAPhoneBook;
        // ALTER TABLE cannot give an existing column a new default, so the stored CREATE TABLE
        // text is edited instead. SQLite evaluates a default when an insert leaves the column out,
        // and addEntry does not set Info.
        QTest::newRow("expression default")
            << "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, "
               "'\"Info\" TEXT', '\"Info\" TEXT DEFAULT (randomblob(200000000))') WHERE name = "
               "'Directory';"
            << notAPhoneBook;
        QTest::newRow("index on an expression")
            << "CREATE INDEX Slow ON Directory (length(printf('%.*c', 100000, LastName)));"
            << notAPhoneBook;
        QTest::newRow("index over part of the rows")
            << "CREATE INDEX Part ON Directory (LastName) WHERE length(printf('%.*c', 100000, "
               "LastName)) > 0;"
            << notAPhoneBook;
        // A column called rowid hides SQLite's own row key of that name. With 7 in all three rows,
        // a change to the row with rowid 7 would reach every entry.
        QTest::newRow("column named like the row key")
            << "ALTER TABLE Directory RENAME COLUMN Info TO rowid; UPDATE Directory SET rowid = 7;"
            << notAPhoneBook;
        QTest::newRow("table without row key")
            << "CREATE TABLE D2 (\"Primary\" INTEGER PRIMARY KEY, Telephone TEXT, "
               "Other_Telephones TEXT, FirstName TEXT, Address TEXT, Info TEXT, \"E-Mail\" TEXT, "
               "LastName TEXT) WITHOUT ROWID; INSERT INTO D2 SELECT * FROM Directory; DROP TABLE "
               "Directory; ALTER TABLE D2 RENAME TO Directory;"
            << notAPhoneBook;
        QTest::newRow("table named like the engine's own")
            << "CREATE TABLE zd_log (what TEXT);" << notAPhoneBook;
        QTest::newRow("catalogue missing") << "DROP TABLE zd_properties;" << unrecognized;
    }
    void openStepAndBrowser() {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        // An empty complaint proves that the SQL took effect; otherwise a row could pass on a book
        // that was not altered.
        QCOMPARE(makeCraftedBook(m_file, sql), QString());
        const FileSnapshot before = FileSnapshot::of(m_file);
        AppState state;
        MessageLog log;
        const bool opened = phonebook::openPhoneBook(m_file, m_dir->path(), state, log.fn());
        if (!message.isEmpty()) {
            QVERIFY(!opened);
            QCOMPARE(log.shown, (Messages{{message, 48}}));
            VERIFY_UNCHANGED(m_file, before);
            return;
        }
        QVERIFY(opened);
        QCOMPARE(log.shown, Messages());
        int found = 0;
        try {
            found = browse(m_file);
        } catch (const engine::EngineError& e) {
            QFAIL(qPrintable(e.record().Description));
        }
        QCOMPARE(found, 3);
        QCOMPARE(count(m_file, "SELECT count(*) FROM Directory"), 3);
        QCOMPARE(count(m_file, "SELECT count(*) FROM zd_properties WHERE Name = 'ran'"), 0);
        QCOMPARE(count(m_file, "SELECT count(*) FROM zd_queries"), 1);
        // The bytes have changed by now through the browser's own work, so just the names beside
        // the file are compared.
        QCOMPARE(FileSnapshot::of(m_file).neighbours, before.neighbours);
        QVERIFY(QFileInfo(m_file).size() < 1'000'000);
    }

    // A stored query of the file may use only the allowed functions, and still ask for
    // endless work: it fails with a clear engine error, promptly.
    void hostileSearchIsStopped_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("number");
        // Ten letters, each replaced by ten, make 100. tenThousand replaces each of those by the
        // 100 again, which gives 10,000, and the condition does the same once more and asks for
        // 100,000,000 characters.
        const QString tenA = QStringLiteral("replace('aaaaaaaaaa', 'a', 'aaaaaaaaaa')");
        const QString tenThousand = QStringLiteral("replace(%1, 'a', %1)").arg(tenA);
        QTest::newRow("nested replace")
            << QStringLiteral("length(replace(%1, 'a', %1)) > 0").arg(tenThousand)
            << engine::Err::ResourceExceeded;
        // 24 copies of a table with three rows give 3^24, about 282 billion, combinations. The &
        // yields an integer, which never equals 'x', so no early match ends the search, and it
        // needs both a0 and a23, the first and last copies.
        QString crossJoin = QStringLiteral("Directory AS a0");
        for (int i = 1; i < 24; ++i)
            crossJoin += QStringLiteral(", Directory AS a%1").arg(i);
        QTest::newRow("cross join in a subquery")
            << QStringLiteral("(SELECT 1 FROM %1 WHERE (a0.LastName & a23.LastName) = 'x') = 1")
                   .arg(crossJoin)
            << engine::Err::TooMuchWork;
    }
    void hostileSearchIsStopped() {
        QFETCH(QString, condition);
        QFETCH(int, number);
        const QString search =
            "PARAMETERS Last TEXT, First TEXT, Tele TEXT; SELECT * FROM Directory WHERE " +
            condition + " ORDER BY LastName";
        // The quotes in the search are doubled, 'a' becoming ''a'', so that it fits inside the
        // quoted SQL value.
        QCOMPARE(makeCraftedBook(m_file, QStringLiteral("UPDATE zd_queries SET SQL = '%1';")
                                             .arg(QString(search).replace('\'', "''"))),
                 QString());
        const auto db = engine::Database::OpenDatabase(m_file, false);
        // Stays empty when no error is thrown, so the check for the file name below also fails for
        // a search that was not stopped.
        QString description;
        try {
            phonebook::openSearchResult(*db, {});
        } catch (const engine::EngineError& e) {
            QVERIFY2(e.record().Number == number, qPrintable(e.record().Description));
            description = e.record().Description;
        }
        QVERIFY(description.contains(m_file));
    }
};

QTEST_GUILESS_MAIN(TestCraftedBooks)
#include "test_craftedbooks.moc"
