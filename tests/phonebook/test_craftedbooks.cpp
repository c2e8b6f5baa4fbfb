// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Phone books that another program changed to carry code, a misleading shape or misleading
// derived structures, through the open step and the operations of the record browser, the
// list and the export: what the user is told, that nothing of the file ran, that no other file
// changed, and that every answer is the table's.
#include "craftedbook.h"
#include "filesnapshot.h"
#include "messagelog.h"
#include "phonebookbuilder.h"
#include "tornbook.h"

#include "engine/database.h"
#include "engine/greek.h"
#include "phonebook/format.h"
#include "phonebook/searchquery.h"
#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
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

qint64 changeCounterOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = f.read(28);
    return header.size() < 28 ? -1 : qint64(qFromBigEndian<quint32>(header.constData() + 24));
}

// in_step(name, value): the engine's derived structure `name` claiming the change counter that
// the running transaction's commit leaves, as a program imitating the engine would write it.
void restamp(sqlite3_context* context, int, sqlite3_value** values) {
    const qint64 counter = *static_cast<const qint64*>(sqlite3_user_data(context));
    const QString name =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(values[0])),
                          sqlite3_value_bytes(values[0]));
    const QString value =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(values[1])),
                          sqlite3_value_bytes(values[1]));
    const bool oneLine = name == QLatin1String("SearchMarker") || name == QLatin1String("LastWrite");
    QStringList parts = value.split(oneLine ? ' ' : '\n');
    parts[oneLine ? 0 : 1] = QString::number(counter);
    const QByteArray stamped = parts.join(oneLine ? ' ' : '\n').toUtf8();
    sqlite3_result_text(context, stamped.constData(), int(stamped.size()), SQLITE_TRANSIENT);
}

// Runs `sql` on the book as another program that knows nothing of the engine's structures,
// with functions of its own that `withFunctions` adds.
QString writeAsAnotherProgram(const QString& file, const QString& sql,
                              const std::function<void(sqlite3*)>& withFunctions = {}) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    engine::registerGreekCollations(db);
    if (withFunctions)
        withFunctions(db);
    char* error = nullptr;
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString complaint = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    return complaint;
}

// Runs `sql` on the book as another program, in one transaction that ends by putting every
// derived structure the engine left in step with the change counter again.
QString writeAsImitator(const QString& file, const QString& sql) {
    qint64 counter = changeCounterOf(file) + 1;
    const QString script = "BEGIN; " + sql +
                           " UPDATE zd_properties SET Value = in_step(Name, Value) WHERE Name IN "
                           "('StoredOrder', 'StoredLetters', 'SearchMarker', 'LastWrite'); "
                           "COMMIT;";
    return writeAsAnotherProgram(file, script, [&](sqlite3* db) {
        sqlite3_create_function(db, "in_step", 2, SQLITE_UTF8, &counter, restamp, nullptr,
                                nullptr);
    });
}

// The entry numbers of a record set, in its order, walked as the list and the export walk it.
QList<qint64> numbersOf(engine::Recordset& rows) {
    QList<qint64> numbers;
    for (; !rows.Eof(); rows.MoveNext())
        numbers << rows.Value(QStringLiteral("Primary")).toLongLong();
    return numbers;
}

// Every answer the browser, the search, the list's filter and the export give, with their
// counts: the full list, searches the index answers and ones it cannot, one-letter filters.
QStringList answersOf(const QString& file, bool readOnly) {
    const auto db = engine::Database::OpenDatabase(file, false, readOnly);
    QStringList answers;
    const auto note = [&](const QString& what, engine::Recordset& rows) {
        const int count = rows.RecordCount();
        answers << QStringLiteral("%1: %2 %3").arg(what).arg(count).arg([&] {
            QStringList numbers;
            for (const qint64 n : numbersOf(rows))
                numbers << QString::number(n);
            return numbers.join(',');
        }());
    };
    note(QStringLiteral("full list"), *db->OpenRecordset(phonebook::fullListSource));
    for (const QString& last : {QStringLiteral("ωμέ"), QStringLiteral("jon"), QStringLiteral("αλε"),
                                QStringLiteral("ξ"), QString()})
        note("search " + last, *phonebook::openSearchResult(*db, {last, {}, {}}));
    // The list's filter: one query over the three fields for each word.
    for (const QString& word :
         {QStringLiteral("ω"), QStringLiteral("ξ"), QStringLiteral("j"), QStringLiteral("ίκο")}) {
        const auto filter = db->temporaryQueryDef(QStringLiteral(
            "PARAMETERS Term0 TEXT; SELECT * FROM Directory WHERE (LastName LIKE Term0 OR "
            "FirstName LIKE Term0 OR Telephone LIKE Term0) ORDER BY LastName"));
        filter->SetParameter(QStringLiteral("Term0"), phonebook::containing(word));
        note("filter " + word, *filter->OpenRecordset());
    }
    return answers;
}

// A copy of the book without anything derived: what the engine answers from the table alone.
QStringList answersOfTable(const QString& file, const QString& copy) {
    QFile::remove(copy);
    QFile::copy(file, copy);
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    engine::registerGreekCollations(db);
    sqlite3_exec(db,
                 "DROP TABLE IF EXISTS zd_search; DELETE FROM zd_properties WHERE Name LIKE "
                 "'Stored%' OR Name LIKE 'Search%'",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return answersOf(copy, true);
}

// Whether the engine left the book's order and letters in it for the next opening.
bool orderAndLettersKept(const QString& file) {
    return count(file, "SELECT count(*) FROM zd_properties WHERE Name IN ('StoredOrder', "
                       "'StoredLetters')") == 2;
}

} // namespace

class TestCraftedBooks : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;

    QTemporaryDir m_base; // a book whose order, letters and index are the engine's own

private slots:
    void initTestCase() {
        QVERIFY(m_base.isValid());
        const QString book = m_base.filePath(QStringLiteral("base.zdx"));
        QCOMPARE(makeCraftedBook(book, QString()), QString());
        // A session that reads the order and the letters (at once, in a book this small)
        // leaves them in the file as it closes.
        const auto db = engine::Database::OpenDatabase(book, false);
        db->OpenRecordset(phonebook::fullListSource);
        phonebook::openSearchResult(*db, {QStringLiteral("ξ"), {}, {}});
        db->Close();
        QVERIFY(orderAndLettersKept(book));
    }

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

    // Derived structures in the engine's own places, written by another program and put in
    // step by the change counter: whether the book is opened for writing (as the browser and
    // the list open it) or only read (as the export does), every answer is the table's.
    void derivedFromElsewhere_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("readOnly");
        // An entry numbered far past the others makes the engine take the book for a large
        // one, whose order and letters it reads from what the file keeps.
        const QString far = QStringLiteral(
            "INSERT INTO Directory (\"Primary\", Telephone, LastName, FirstName) VALUES (60000, "
            "'9-0', 'Ωμέγας', 'Ξένια'); ");
        const QList<std::pair<const char*, QString>> crafts = {
            {"a count and an order short of the table's", far},
            {"an order naming entries that are gone",
             far + "DELETE FROM Directory WHERE rowid = 2;"},
            {"letters and index that disagree with the entries",
             far + "UPDATE Directory SET LastName = 'Jones', FirstName = 'Ωρίων' WHERE rowid = 1;"},
            {"index fields in another order",
             far + "UPDATE zd_properties SET Value = 'Telephone' || char(10) || 'FirstName' || "
                   "char(10) || 'LastName' WHERE Name = 'SearchFields';"},
        };
        for (const auto& [name, sql] : crafts) {
            QTest::addRow("%s, opened for writing", name) << sql << false;
            QTest::addRow("%s, read only", name) << sql << true;
        }
    }
    void derivedFromElsewhere() {
        QFETCH(QString, sql);
        QFETCH(bool, readOnly);
        QVERIFY(QFile::copy(m_base.filePath(QStringLiteral("base.zdx")), m_file));
        QCOMPARE(writeAsImitator(m_file, sql), QString());
        const QStringList expected =
            answersOfTable(m_file, m_dir->filePath(QStringLiteral("table.zdx")));
        QCOMPARE(answersOf(m_file, readOnly), expected);
        QCOMPARE(count(m_file, "SELECT count(*) FROM Directory"),
                 expected.first().section(' ', 2, 2).toLongLong());
    }

    // The whole-file check is left out only for a book as this user's engine left it: torn in
    // place afterwards, its change counter as it was, the engine's own book is taken at its
    // word; one that anyone else wrote since, or whose last write was cut short, is checked and
    // refused as damaged.
    void wholeFileCheck_data() {
        QTest::addColumn<QString>("since");
        QTest::addColumn<bool>("checked");
        QTest::newRow("nothing: the engine's own") << QString() << false;
        QTest::newRow("another program's write") << QStringLiteral("plain write") << true;
        QTest::newRow("an imitator's write, the seal put at its counter")
            << QStringLiteral("imitator") << true;
        QTest::newRow("a write cut short, its journal left") << QStringLiteral("journal") << true;
    }
    void wholeFileCheck() {
        QFETCH(QString, since);
        QFETCH(bool, checked);
        QCOMPARE(makePhoneBook(m_file, entriesOverPages()), std::nullopt);
        const QString write = QStringLiteral("UPDATE Directory SET Info = 'x' WHERE rowid = 1;");
        if (since == QLatin1String("plain write"))
            QCOMPARE(writeAsAnotherProgram(m_file, write), QString());
        if (since == QLatin1String("imitator"))
            QCOMPARE(writeAsImitator(m_file, write), QString());
        if (since == QLatin1String("journal")) {
            QFile journal(m_file + QStringLiteral("-journal"));
            QVERIFY(journal.open(QIODevice::WriteOnly));
        }
        tearLastPage(m_file);
        AppState state;
        MessageLog log;
        QCOMPARE(phonebook::openPhoneBook(m_file, m_dir->path(), state, log.fn()), !checked);
        QCOMPARE(log.shown, (checked ? Messages{{unrecognized, 48}} : Messages()));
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
