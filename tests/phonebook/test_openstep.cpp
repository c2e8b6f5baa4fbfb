// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "filesnapshot.h"
#include "messagelog.h"
#include "phonebookbuilder.h"
#include "tornbook.h"

#include "engine/database.h"
#include "phonebook/format.h"
#include "phonebook/steps.h"
#include "phonebook/trap.h"
#include "state/appstate.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Values that no test would produce, so a state left alone can be told from one that was cleared
// or filled again.
const AppState previous{QStringLiteral("old.zdx"), QStringLiteral("/old"), QString(), QString(),
                        QString()};
// Shown when the engine opens the file but its tables do not fit the recognition rule. The other
// text is for files that the engine cannot read as its own format.
const QString notAPhoneBook = QStringLiteral("Not a Zelbo Phone Book, or file is corrupt.");
const QString unrecognized = QStringLiteral("Unrecognized database format!");

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An engine file with the given tables, "name:fields" each, and nothing else.
void buildEngineFile(const QString& path, const QStringList& tables) {
    // Uses the locale and options of a real phone book, so that only the tables can make the
    // difference.
    const auto db = engine::Database::CreateDatabase(path, phonebook::phoneBookLocale,
                                                     phonebook::phoneBookOptions);
    for (const QString& table : tables) {
        // "Directory:8" splits into the name and the count, and gives a table with the text fields
        // F0 to F7.
        const QStringList parts = table.split(':');
        engine::TableDef def = db->CreateTableDef(parts[0]);
        for (int i = 0; i < parts[1].toInt(); ++i)
            def.AppendField(def.CreateField(QStringLiteral("F%1").arg(i), engine::dbText, 20));
        db->AppendTableDef(def);
    }
    // Closed here because the opening step is tested next on the same path, and a connection still
    // open could make it fail for another reason.
    db->Close();
}

// Asks the engine directly for the error that the step should pass on, so the tests need not spell
// out its descriptions. If the file opens after all, the record is a default one, and the callers'
// check of its number has to catch that.
engine::ErrorRecord openFailure(const QString& name) {
    try {
        engine::Database::OpenDatabase(name, true);
    } catch (const engine::EngineError& e) {
        return e.record();
    }
    return {};
}

} // namespace

// Runs the opening step on good books, foreign files, other table layouts, unopenable names, held
// files and planted journals. init() gives each row a new directory, a known state and an empty
// message log; open() passes these to the step. Refusals go through verifyRefused(), which checks
// message, state and file together. The helpers that build sample files stay out of the slots,
// since Qt Test would run a private slot as a test.
class TestOpenStep : public QObject {
    Q_OBJECT

    QTemporaryDir m_samples; // files that the data tables are made of
    std::unique_ptr<QTemporaryDir> m_dir;
    AppState m_state;
    MessageLog m_log;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    bool open(const QString& name) {
        return phonebook::openPhoneBook(name, m_dir->path(), m_state, m_log.fn());
    }
    // Expects the log to be empty on entry, since the message must be the only one shown. Tests
    // that first create a book have to put the state back to previous, because creating changes
    // it.
    void verifyRefused(const QString& name, const MessageLog::Shown& message) {
        // Taken before the attempt: a refused file must keep its content, whatever the step did to
        // find out what it is.
        const FileSnapshot before = FileSnapshot::of(name);
        QVERIFY(!open(name));
        QCOMPARE(m_log.shown, Messages{message});
        QCOMPARE(m_state.CurrentFile, previous.CurrentFile);
        QCOMPARE(m_state.CurrentPath, previous.CurrentPath);
        VERIFY_UNCHANGED(name, before);
    }

private slots:
    void initTestCase() { QVERIFY(m_samples.isValid()); }
    // Runs before every data row, while m_samples lives as long as the test object.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_state = previous;
        m_log = {};
    }

    void opensPhoneBook_data() {
        QTest::addColumn<bool>("relative");
        QTest::newRow("bare name in the current directory") << true;
        QTest::newRow("full path") << false;
    }
    void opensPhoneBook() {
        QFETCH(bool, relative);
        const QString file = path("book.zdx");
        QVERIFY(phonebook::createPhoneBook(file, m_dir->path(), m_state, m_log.fn()));
        // Undoes what creating wrote, so the values compared below can only come from opening.
        m_state = previous;
        const QString cwd = QDir::currentPath();
        if (relative)
            QVERIFY(QDir::setCurrent(m_dir->path()));
        const QString nameText = relative ? QStringLiteral("book.zdx") : file;
        // For the full path, the directory given has nothing to do with the file. The step must
        // still find the book by its name and store "/elsewhere" as it was handed over.
        const QString dirPath = relative ? m_dir->path() : QStringLiteral("/elsewhere");

        const bool closes = phonebook::openPhoneBook(nameText, dirPath, m_state, m_log.fn());
        // Restored before the first check, because a failing QVERIFY returns at once and would
        // leave the later tests in the wrong directory.
        QDir::setCurrent(cwd);
        QVERIFY(closes);
        QCOMPARE(m_log.shown, Messages());
        QCOMPARE(m_state.CurrentPath, dirPath);
        QCOMPARE(m_state.CurrentFile, nameText);
        // Closed again: another exclusive open succeeds at once.
        engine::Database::OpenDatabase(file, true)->Close();
    }

    // An empty name is neither an error nor a success: the step returns false without a message.
    void emptyNameDoesNothing() {
        QVERIFY(!open(QString()));
        QCOMPARE(m_log.shown, Messages());
        QCOMPARE(m_state.CurrentFile, previous.CurrentFile);
    }

    // Files that are no phone book at the byte level.
    void refusesForeignFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");

        // Made in m_samples because a data function runs before init() prepares the directory for
        // its rows.
        const QString book = m_samples.filePath("whole.zdx");
        AppState scratch;
        QVERIFY(phonebook::createPhoneBook(book, m_samples.path(), scratch,
                                           [](auto, auto) { return MsgResult::Ok; }));
        const QByteArray whole = readFile(book);

        QByteArray noise(8192, Qt::Uninitialized);
        // A fixed seed gives the same bytes in every run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        // fillRange counts 32-bit words and not bytes: 8192 bytes are 2048 words.
        random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);

        QTest::newRow("text file named .zdx")
            << QByteArray("Name;Telephone\r\nA;1\r\n") << unrecognized;
        QTest::newRow("random bytes") << noise << unrecognized;
        // The start of the file is still that of a real book, so a look at the header alone would
        // accept it.
        QTest::newRow("truncated phone book") << whole.left(whole.size() / 2) << unrecognized;
        QTest::newRow("SQLite file of another shape") << otherSqliteFile() << unrecognized;
        QTest::newRow("empty file") << QByteArray() << unrecognized;
        QTest::newRow("phone book with a page out of place")
            << bookWithPageOutOfPlace() << unrecognized;
    }
    void refusesForeignFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        const QString file = path("foreign.zdx");
        writeFile(file, content);
        verifyRefused(file, {text, 48});
    }

    // Engine files of another shape fail the recognition rule; one that only lacks the
    // indexes and the stored query passes it.
    void recognitionRule_data() {
        // Taken together, the rows ask for exactly one table, spelled "Directory" with its
        // capital, with exactly eight fields. The fields are named F0 to F7 here, so their names
        // play no part in the rule.
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<bool>("recognised");
        QTest::newRow("Directory alone, no index, no query") << QStringList{"Directory:8"} << true;
        QTest::newRow("one table more") << QStringList{"Directory:8", "Extra:8"} << false;
        QTest::newRow("seven fields") << QStringList{"Directory:7"} << false;
        QTest::newRow("nine fields") << QStringList{"Directory:9"} << false;
        QTest::newRow("name in lower case") << QStringList{"directory:8"} << false;
        QTest::newRow("other name") << QStringList{"Entries:8"} << false;
        QTest::newRow("no table") << QStringList{} << false;
    }
    void recognitionRule() {
        QFETCH(QStringList, tables);
        QFETCH(bool, recognised);
        const QString file = path("shape.zdx");
        buildEngineFile(file, tables);
        if (recognised) {
            QVERIFY(open(file));
            QCOMPARE(m_log.shown, Messages());
        } else {
            // The engine can open these files, so the message is the one about phone books and not
            // the one about the format.
            verifyRefused(file, {notAPhoneBook, 48});
        }
    }

    // Names the engine cannot open at all. An empty expected text stands for the engine's own
    // description of a missing file.
    void refusesUnopenable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDirectory");
        QTest::addColumn<QString>("text");
        const QString invalidPath = QStringLiteral("Invalid Drive Letter or Path.");
        // The only row without a text of its own; refusesUnopenable() asks the engine for it.
        QTest::newRow("missing file") << "nobody.zdx" << false << QString();
        QTest::newRow("missing directory") << "gone/book.zdx" << false << invalidPath;
        QTest::newRow("a directory") << "folder.zdx" << true << invalidPath;
        // The name comes to 304 characters, more than the 255 that common file systems allow for
        // one name.
        QTest::newRow("too long for the file system")
            << QString(300, 'x') + ".zdx" << false << invalidPath;
    }
    void refusesUnopenable() {
        QFETCH(QString, name);
        QFETCH(bool, isDirectory);
        QFETCH(QString, text);
        if (isDirectory)
            QVERIFY(QDir(m_dir->path()).mkdir(name));
        if (text.isEmpty()) {
            // Asked for on the very path that the step gets next, so the two descriptions can be
            // compared word for word.
            const engine::ErrorRecord record = openFailure(path(name));
            QCOMPARE(record.Number, engine::Err::FileNotFound);
            text = record.Description;
        }
        verifyRefused(path(name), {text, 48});
        // The directory must still be there after the refusal, and the other names must not have
        // become one.
        QCOMPARE(QFileInfo(path(name)).isDir(), isDirectory);
    }

    // Held by another connection: the engine error report says the file is in use.
    void refusesFileInUse() {
        const QString file = path("held.zdx");
        QVERIFY(phonebook::createPhoneBook(file, m_dir->path(), m_state, m_log.fn()));
        m_state = previous;
        // Has to stay alive to the end of the test, since the file is in use only while this
        // exclusive connection exists.
        const auto holder = engine::Database::OpenDatabase(file, true);
        const engine::ErrorRecord record = openFailure(file);
        QCOMPARE(record.Number, engine::Err::FileInUse);
        // Unlike the other refusals, this one shows the full error report, built from number and
        // description, and with another number beside the text.
        verifyRefused(file, {phonebook::engineErrorReport(record.Number, record.Description), 304});
    }

    // No permission to read: the engine's own description, not a wrong verdict on the format.
    void refusesUnreadableFile() {
        const QString file = path("locked.zdx");
        QVERIFY(phonebook::createPhoneBook(file, m_dir->path(), m_state, m_log.fn()));
        m_state = previous;
        QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
        // Root can read a file whatever its permissions are, so the refusal cannot be brought
        // about there.
        if (QFileInfo(file).isReadable())
            QSKIP("Running as root: every file is readable.");
        const engine::ErrorRecord record = openFailure(file);
        QCOMPARE(record.Number, engine::Err::CannotOpen);
        verifyRefused(file, {record.Description, 48});
        // The check above compares the step with the engine, and would still pass if both gave the
        // format verdict. This one rules that out.
        QVERIFY(record.Description != unrecognized);
    }

    // A journal beside the book would be rolled into it by SQLite. One that another user put
    // there (a user who may write to the directory, not to the book), or a link, is refused
    // before SQLite sees it; the book's owner's and the user's own are SQLite's to handle.
    void foreignJournal_data() {
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("journalOthers"); // owned by another user
        QTest::addColumn<bool>("bookOthers");
        QTest::addColumn<bool>("refused");
        QTest::newRow("another user's journal") << false << true << false << true;
        QTest::newRow("a link as journal") << true << false << false << true;
        // Book and journal both belong to the other user here. What counts is whose journal it is
        // compared with the book's owner and the current user, not that it is someone else's.
        QTest::newRow("journal of the book's owner") << false << true << true << false;
        QTest::newRow("the user's own journal") << false << false << false << false;
    }
    void foreignJournal() {
        QFETCH(bool, link);
        QFETCH(bool, journalOthers);
        QFETCH(bool, bookOthers);
        QFETCH(bool, refused);
        const QString file = path("shared.zdx");
        // SQLite looks for a rollback journal under the database's name with "-journal" added, so
        // the name has to match exactly.
        const QString journal = file + "-journal";
        QVERIFY(phonebook::createPhoneBook(file, m_dir->path(), m_state, m_log.fn()));
        m_state = previous;
        if (link)
            QVERIFY(QFile::link(path("elsewhere"), journal));
        else
            writeFile(journal, QByteArray());
#ifdef Q_OS_UNIX
        if (journalOthers || bookOthers) {
            // Only root may give a file to another user, so an ordinary run skips the two rows
            // that need it.
            if (geteuid() != 0)
                QSKIP("Needs root to make files that belong to another user.");
            constexpr uid_t otherUser = 65534; // nobody
            if (journalOthers)
                QVERIFY(::chown(QFile::encodeName(journal).constData(), otherUser, otherUser) == 0);
            if (bookOthers)
                QVERIFY(::chown(QFile::encodeName(file).constData(), otherUser, otherUser) == 0);
        }
#else
        if (journalOthers || bookOthers || link)
            QSKIP("Owners and links of files are compared on Unix only.");
#endif
        if (!refused) {
            QVERIFY(open(file));
            QCOMPARE(m_log.shown, Messages());
            return;
        }
        const engine::ErrorRecord record = openFailure(file);
        QCOMPARE(record.Number, engine::Err::CannotOpen);
        // The description has to name the journal, since the book itself is not what stands in the
        // way.
        QVERIFY(record.Description.contains("shared.zdx-journal"));
        verifyRefused(file, {record.Description, 48});
    }

    void errorReportLayout_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("report");
        // Both rows end in the same request; only the number and the description before it differ.
        const QString tail = "E-Mail " + contactEmail + " and report this error, please.";
        QTest::newRow("in use") << 3045 << "File in use."
                                << "Error #3045\rFile in use.\r" + tail;
        // An empty description keeps its place: both carriage returns stay, with nothing between
        // them.
        QTest::newRow("negative") << -7 << ""
                                  << "Error #-7\r\r" + tail;
    }
    void errorReportLayout() {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, report);
        QCOMPARE(phonebook::engineErrorReport(number, description), report);
    }

private:
    // A phone book of some pages of entries, last written by another program, with a page out
    // of place.
    QByteArray bookWithPageOutOfPlace() {
        const QString file = m_samples.filePath("torn.zdx");
        if (makePhoneBook(file, entriesOverPages()))
            return {};
        sqlite3* db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        // A write through plain SQLite makes this connection the last writer, so the file no
        // longer ends with a save by the engine.
        sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Done after the connection is closed, so that no later write by SQLite can touch the
        // misplaced page.
        tearLastPage(file);
        return readFile(file);
    }

    QByteArray otherSqliteFile() {
        const QString file = m_samples.filePath("other.sqlite");
        sqlite3* db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        // A sound database, but without anything that the engine puts into its own files, so the
        // verdict is on the format and not on the phone book. The statement is also what makes
        // SQLite write the file; opening alone would leave it empty.
        sqlite3_exec(db, "CREATE TABLE people(name TEXT, phone TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return readFile(file);
    }
};

QTEST_GUILESS_MAIN(TestOpenStep)
#include "test_openstep.moc"
