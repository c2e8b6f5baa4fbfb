// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Phone-book files: creating and opening with their refusals, what a new file holds, locks,
// durability, and the rebuild after a change of the collator.

#include "bookfixture.h"

#include "engine/greek.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace engine;

namespace {

struct Snapshot {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const QString& file) {
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        return {f.readAll(), QFileInfo(file).lastModified()};
    return {{}, QFileInfo(file).lastModified()};
}

void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A connection of another program: plain SQLite with the Greek collations, nothing else.
struct RawConnection {
    sqlite3* db = nullptr;
    explicit RawConnection(const QString& file) {
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
        registerGreekCollations(db);
    }
    ~RawConnection() { sqlite3_close(db); }
    int exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

// What a row puts in the fixture's directory; it leaves `file` naming what is to be opened
// or created.
using MakeBook = std::function<void(BookFixture& book)>;

MakeBook named(const char* name) {
    return [=](BookFixture& book) { book.file = book.dir.filePath(name); };
}

void makeDirectory(BookFixture& book) {
    book.file = book.dir.filePath("directory.zdx");
    QVERIFY(QDir(book.dir.path()).mkdir("directory.zdx"));
}

// A definition step that the engine refuses, on the database and a table beside People.
using Define = std::function<void(Database& db, TableDef& table)>;

} // namespace

Q_DECLARE_METATYPE(MakeBook)
Q_DECLARE_METATYPE(Define)

class TestEngineFiles : public QObject {
    Q_OBJECT

private slots:
    // Every refused open names the file and leaves it byte for byte and in time as it was.
    void refusedOpen_data() {
        QTest::addColumn<MakeBook>("make");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << named("missing.zdx") << Err::FileNotFound;
        QTest::newRow("missing directory") << named("nowhere/book.zdx") << Err::InvalidPath;
        QTest::newRow("a directory") << MakeBook(makeDirectory) << Err::InvalidPath;
        QTest::newRow("text file") << MakeBook([](BookFixture& book) {
            book.file = book.dir.filePath("text.zdx");
            writeFile(book.file, "Dear reader,\nthis is no phone book.\n");
        }) << Err::NotADatabase;
        QTest::newRow("random bytes") << MakeBook([](BookFixture& book) {
            book.file = book.dir.filePath("random.zdx");
            QByteArray noise(8192, '\0');
            for (int i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 7919 + 13) % 251);
            writeFile(book.file, noise);
        }) << Err::NotADatabase;
        QTest::newRow("empty file") << MakeBook([](BookFixture& book) {
            book.file = book.dir.filePath("empty.zdx");
            writeFile(book.file, {});
        }) << Err::NotADatabase;
        QTest::newRow("another program's SQLite file") << MakeBook([](BookFixture& book) {
            book.file = book.dir.filePath("foreign.zdx");
            RawConnection other(book.file);
            QCOMPARE(other.exec("CREATE TABLE Directory (a, b, c, d, e, f, g, h)"), SQLITE_OK);
        }) << Err::NotADatabase;
        QTest::newRow("truncated phone book") << MakeBook([](BookFixture& book) {
            book.file = book.dir.filePath("truncated.zdx");
            ENGINE_OK(book.create()->Close());
            QFile f(book.file);
            QVERIFY(f.resize(4096 + 100));
        }) << Err::NotADatabase;
        QTest::newRow("no permission") << MakeBook([](BookFixture& book) {
            book.file = book.dir.filePath("unreadable.zdx");
            ENGINE_OK(book.create()->Close());
            QVERIFY(QFile::setPermissions(book.file, QFileDevice::WriteOwner));
        }) << Err::CannotOpen;
    }
    void refusedOpen() {
        QFETCH(MakeBook, make);
        QFETCH(int, number);
        BookFixture book;
        make(book);
        if (QTest::currentTestFailed())
            return;
        const QString file = book.file;
        if (number == Err::CannotOpen && QFileInfo(file).isReadable())
            QSKIP("Running as root: every file is readable.");
        const Snapshot before = snapshotOf(file);

        QString description;
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(file, true); }, &description), number);
        QVERIFY2(description.contains(QFileInfo(file).fileName()) ||
                     description.contains("nowhere"),
                 qPrintable(description));
        QCOMPARE(errors().size(), 1);
        QCOMPARE(errors().last().Number, number);
        QCOMPARE(errors().last().Description, description);
        QVERIFY(snapshotOf(file) == before);
        QVERIFY(!QFileInfo::exists(file + "-journal"));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void refusedCreate_data() {
        QTest::addColumn<MakeBook>("make");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("number");
        const QString greek = dbLangGreek;
        QTest::newRow("exists") << MakeBook([](BookFixture& book) {
            writeFile(book.file, "keep me");
        }) << greek << Err::DatabaseExists;
        QTest::newRow("missing directory")
            << named("nowhere/book.zdx") << greek << Err::InvalidPath;
        QTest::newRow("a directory") << MakeBook(makeDirectory) << greek << Err::InvalidPath;
        QTest::newRow("another collating order")
            << MakeBook([](BookFixture&) {}) << QString(";LANGID=0x0409;CP=1252;COUNTRY=0")
            << Err::InvalidArgument;
    }
    void refusedCreate() {
        QFETCH(MakeBook, make);
        QFETCH(QString, locale);
        QFETCH(int, number);
        BookFixture book;
        make(book);
        const QString file = book.file;
        const QStringList filesBefore = filesIn(book.dir);
        QString description;
        QCOMPARE(engineErrorOf([&] { Database::CreateDatabase(file, locale, dbVersion30); },
                               &description),
                 number);
        QVERIFY2(description.contains(QFileInfo(file).fileName()) ||
                     description.contains("nowhere"),
                 qPrintable(description));
        QCOMPARE(filesIn(book.dir), filesBefore);
    }

    // The secret that seals what the engine derives into a book is made once, in the user's
    // data directory, readable by the user alone.
    void secretIsTheUsersAlone() {
        BookFixture book;
        ENGINE_OK(book.create()); // its search index is sealed
        const QFileInfo secret(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            "/zelbo-directory/engine-secret");
        QVERIFY(secret.isFile());
        QCOMPARE(secret.size(), 32);
        QCOMPARE(secret.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QCOMPARE(QDir(secret.absolutePath()).entryList(QDir::Files), QStringList{"engine-secret"});
    }

    // Four tables of the engine's own and the user's table; the query is stored before its
    // table exists; all of it is in the file once appended.
    void newFileHolds() {
        BookFixture book;
        {
            const auto db = Database::CreateDatabase(book.file, dbLangGreek, dbVersion30);
            QCOMPARE(db->TableDefs().size(), 4);
            db->CreateQueryDef("Later", "SELECT * FROM People");
        }
        QFile::remove(book.file);
        ENGINE_OK(book.create());
        const auto db = book.openShared();
        const QList<TableInfo> tables = db->TableDefs();
        QCOMPARE(tables.size(), 5);
        QCOMPARE(tables.last().Name, QString("People"));
        QCOMPARE(tables.last().FieldCount, 5);
        QCOMPARE(db->QueryDefs("Find")->ParameterNames(), QStringList({"Last", "First"}));
        QCOMPARE(db->OpenRecordset(peopleSource)->FieldNames(),
                 QStringList({"Primary", "Telephone", "FirstName", "E-Mail", "LastName"}));
    }

    void refusedDefinition_data() {
        QTest::addColumn<QString>("table"); // the name of the table defined beside People
        QTest::addColumn<Define>("define");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tables"); // the table definitions in the file afterwards
        const auto appendIndex = [](const char* index, const char* field) {
            return Define([=](Database& db, TableDef& table) {
                db.AppendTableDef(table);
                Index made = table.CreateIndex(index);
                made.AppendField(table.CreateField(field));
                table.AppendIndex(made);
            });
        };
        QTest::newRow("field twice") << "Other" << Define([](Database&, TableDef& table) {
            table.AppendField(table.CreateField("NAME", dbText, 10));
        }) << Err::DuplicateField << 5;
        QTest::newRow("table twice")
            << "People" << Define([](Database& db, TableDef& table) { db.AppendTableDef(table); })
            << Err::TableExists << 5;
        QTest::newRow("index on no field")
            << "Other" << appendIndex("ByAge", "Age") << Err::ItemNotFound << 6;
        QTest::newRow("index twice")
            << "Other" << appendIndex("MyIndex2", "Name") << Err::IndexExists << 6;
        QTest::newRow("query twice") << "Other" << Define([](Database& db, TableDef&) {
            db.CreateQueryDef("find", "SELECT * FROM People");
        }) << Err::ObjectExists << 5;
        QTest::newRow("unreadable query") << "Other" << Define([](Database& db, TableDef&) {
            db.CreateQueryDef("Broken", "SELECT * FROM People WHERE [LastName = 'x'");
        }) << Err::Syntax << 5;
        QTest::newRow("unknown query")
            << "Other" << Define([](Database& db, TableDef&) { db.QueryDefs("Nothing"); })
            << Err::ItemNotFound << 5;
        QTest::newRow("field without type") << "Other" << Define([](Database&, TableDef& table) {
            table.AppendField(table.CreateField("Untyped"));
        }) << Err::InvalidFieldType << 5;
        QTest::newRow("name with a bracket") << "Other" << Define([](Database&, TableDef& table) {
            table.AppendField(table.CreateField("a[b]", dbText, 10));
        }) << Err::InvalidName << 5;
    }
    void refusedDefinition() {
        QFETCH(QString, table);
        QFETCH(Define, define);
        QFETCH(int, number);
        QFETCH(int, tables);
        BookFixture book;
        const auto db = book.create();
        TableDef defined = db->CreateTableDef(table);
        defined.AppendField(defined.CreateField("Name", dbText, 10));
        QCOMPARE(engineErrorOf([&] { define(*db, defined); }), number);
        QCOMPARE(db->TableDefs().size(), tables);
    }

    // Closed, a phone book is one file, whether it was opened shared or exclusive.
    void closedBookIsOneFile() {
        BookFixture book;
        ENGINE_OK(book.create()->Close());
        for (const bool exclusive : {false, true}) {
            const auto db = Database::OpenDatabase(book.file, exclusive);
            ENGINE_OK(BookFixture::add(*db, "Name", QString::number(exclusive)));
            db->Close();
            QCOMPARE(filesIn(book.dir), QStringList({"book.zdx"}));
        }
    }

    // An exclusive open keeps every other connection out until it is closed.
    void exclusiveKeepsOthersOut() {
        BookFixture book;
        ENGINE_OK(book.create()->Close());
        auto holder = Database::OpenDatabase(book.file, true);
        {
            RawConnection other(book.file);
            QCOMPARE(other.exec("SELECT count(*) FROM People"), SQLITE_BUSY);
        }
        QString description;
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(book.file, true); }, &description),
                 Err::FileInUse);
        QVERIFY2(description.contains("book.zdx"), qPrintable(description));
        holder->Close();
        ENGINE_OK(book.openShared()->TableDefs());
    }

    // A sharer whose write meets another process's hold is told the file is locked, and the
    // entry is not half-written.
    void sharedWriteMeetsHold() {
        BookFixture book;
        ENGINE_OK(book.create()->Close());
        const auto shared = book.openShared();
        const auto rows = shared->OpenRecordset(peopleSource);
        const auto holder = Database::OpenDatabase(book.file, true);
        rows->AddNew();
        rows->SetValue("LastName", "Late");
        rows->SetValue("Telephone", "1");
        QCOMPARE(engineErrorOf([&] { rows->Update(); }), Err::Locked);
        holder->Close();
        QCOMPARE(shared->OpenRecordset(peopleSource)->RecordCount(), 0);
    }

    void readOnlyRefusesWrites() {
        BookFixture book;
        ENGINE_OK(book.create()->Close());
        const auto db = Database::OpenDatabase(book.file, false, true);
        const auto rows = db->OpenRecordset(peopleSource);
        rows->AddNew();
        rows->SetValue("LastName", "Nobody");
        rows->SetValue("Telephone", "1");
        QString description;
        QCOMPARE(engineErrorOf([&] { rows->Update(); }, &description), Err::ReadOnly);
        QVERIFY2(description.contains("book.zdx"), qPrintable(description));
    }

    // A phone book removed or renamed while it is open takes no more writes, and the user is
    // told why: it is not a read-only file, and calling it one sends the user the wrong way.
    void removedBookRefusesWrites_data() {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("deleted") << false;
        QTest::newRow("renamed") << true;
    }
    void removedBookRefusesWrites() {
        QFETCH(bool, renamed);
        BookFixture book;
        ENGINE_OK(book.create()->Close());
        const auto db = book.openShared();
        const auto rows = db->OpenRecordset(peopleSource);
        QVERIFY(renamed ? QFile::rename(book.file, book.dir.filePath("elsewhere.zdx"))
                        : QFile::remove(book.file));
        rows->AddNew();
        rows->SetValue("LastName", "Lost");
        rows->SetValue("Telephone", "1");
        QString description;
        QCOMPARE(engineErrorOf([&] { rows->Update(); }, &description), Err::ReadOnly);
        QVERIFY2(description.contains("book.zdx"), qPrintable(description));
        QVERIFY2(description.contains("moved or deleted"), qPrintable(description));
        QVERIFY2(!description.contains("read-only"), qPrintable(description));
    }

    // Each Update is in the file when it returns: another connection sees it at once.
    void updateIsCommitted() {
        BookFixture book;
        const auto db = book.create();
        ENGINE_OK(BookFixture::add(*db, "Saved", "1"));
        RawConnection other(book.file);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(other.db, "SELECT count(*) FROM People", -1, &count, nullptr);
        QCOMPARE(sqlite3_step(count), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(count, 0), 1);
        sqlite3_finalize(count);
    }

    // An index built under another collator version is rebuilt before the rows are used.
    // The old order here is the reverse one, so a stale index would list the names backwards.
    void collatorChangeRebuildsIndexes() {
        BookFixture book;
        ENGINE_OK(book.create()->Close());
        {
            RawConnection old(book.file);
            const auto reversed = [](void*, int n1, const void* a, int n2, const void* b) {
                const int c = QByteArray(static_cast<const char*>(b), n2)
                                  .compare(QByteArray(static_cast<const char*>(a), n1));
                return c;
            };
            sqlite3_create_collation(old.db, "greek", SQLITE_UTF8, nullptr, reversed);
            QCOMPARE(old.exec("REINDEX greek; INSERT INTO People (Telephone, LastName) VALUES "
                              "('1', 'Alpha'), ('2', 'Beta'), ('3', 'Gamma'); UPDATE "
                              "zd_properties SET Value = '0.0' WHERE Name = 'CollatorVersion'"),
                     SQLITE_OK);
        }
        const auto db = book.openShared();
        const auto rows = db->OpenRecordset(peopleSource);
        QStringList names;
        for (; !rows->Eof(); rows->MoveNext())
            names << rows->Value("LastName").toString();
        QCOMPARE(names, QStringList({"Alpha", "Beta", "Gamma"}));
    }

    // A disk that fills up in the middle of a bulk load: the load is rolled back at once, so
    // neither its journal nor its pages are left while the book stays open (SQLite keeps such
    // a transaction open). The full disk is a limit on the size of the files this process
    // writes.
    void fullDiskRollsBackAtOnce() {
#ifdef Q_OS_UNIX
        BookFixture book;
        ENGINE_OK(book.create()->Close());
        const auto db = book.openShared();
        ENGINE_OK(BookFixture::add(*db, "Kept", "0"));
        const qint64 size = QFileInfo(book.file).size();
        const auto rows = db->OpenRecordset(peopleSource);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = rlim_t(size + 16 * 4096);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        int failure = 0;
        db->BeginTrans();
        for (int i = 1; i < 200000 && failure == 0; ++i)
            failure = engineErrorOf([&] {
                rows->AddNew();
                rows->SetValue("LastName", QString(40, QChar('a' + i % 26)));
                rows->SetValue("Telephone", QString::number(i));
                rows->SetValue("E-Mail", QString(50, 'm'));
                rows->Update();
            });
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
        QCOMPARE(failure, Err::DiskIO);
        QVERIFY(!QFile::exists(book.file + "-journal"));
        QCOMPARE(QFileInfo(book.file).size(), size);
        QCOMPARE(db->OpenRecordset(peopleSource)->RecordCount(), 1);
#else
        QSKIP("The size limit of a process's files is a Unix one.");
#endif
    }
};

QTEST_GUILESS_MAIN(TestEngineFiles)
#include "test_enginefiles.moc"
