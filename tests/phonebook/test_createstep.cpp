// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "filesnapshot.h"
#include "messagelog.h"

#include "engine/database.h"
#include "phonebook/format.h"
#include "phonebook/steps.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// No test passes these values to the step, so a field that still holds one of them was left alone.
const AppState previous{QStringLiteral("old.zdx"), QStringLiteral("/old"), QStringLiteral("l"),
                        QStringLiteral("f"), QStringLiteral("t")};

// A failed QCOMPARE returns from this helper only: the failure is recorded, but the calling test
// runs on. The search fields are not compared here.
void verifyStateUntouched(const AppState& state) {
    QCOMPARE(state.CurrentFile, previous.CurrentFile);
    QCOMPARE(state.CurrentPath, previous.CurrentPath);
}

// Reads the count from the file through a connection of its own, which closes on return, so that
// it cannot stand in the way of a later overwrite.
qsizetype entryCount(const QString& path) {
    const auto db = engine::Database::OpenDatabase(path, false);
    return db->OpenRecordset(phonebook::fullListSource)->RecordCount();
}

// Compared as a whole, text and style together; the missing space after the full stop is part of
// the expected text.
const MessageLog::Shown overwriteQuestion{QStringLiteral("Database already exists.Overwrite?"),
                                          292};

// Keeps a phone book from being deleted; false when this user gets past it all the same.
using Holder = std::unique_ptr<engine::Database>;
using KeepFile = std::function<bool(const QString& file, Holder& holder)>;

} // namespace

// QTest carries data columns as meta types, and the overwriteWhenDeletionFails rows hold a
// function. The macro specialises a Qt template, so it has to stand at global scope, after the
// unnamed namespace.
Q_DECLARE_METATYPE(KeepFile)

class TestCreateStep : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    AppState m_state;
    MessageLog m_log;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Always gives the test's directory as the current one; a test that needs another calls
    // createPhoneBook itself.
    bool create(const QString& name) {
        return phonebook::createPhoneBook(name, m_dir->path(), m_state, m_log.fn());
    }

private slots:
    // Runs before every test function and every data row. Replacing m_dir deletes the previous
    // directory with its files, and the fresh log also drops answers left from an earlier test.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_state = previous;
        m_log = {};
    }

    // A new phone book: recognised at once, empty, and the current one; the search criteria
    // stay as they were.
    void createsEmptyPhoneBook_data() {
        // True passes the bare name with the test directory as working directory; false passes a
        // full path beside an unrelated directory text.
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("name");
        QTest::newRow("bare name in the current directory") << true << "friends.zdx";
        QTest::newRow("the name box untouched") << true << ".zdx";
        QTest::newRow("Greek name") << true << "Φίλοι.zdx";
        QTest::newRow("full path") << false << "sub/full.zdx";
    }
    void createsEmptyPhoneBook() {
        QFETCH(bool, relative);
        QFETCH(QString, name);
        const QString cwd = QDir::currentPath();
        QString nameText = name;
        QString dirPath = m_dir->path();
        if (relative) {
            QVERIFY(QDir::setCurrent(m_dir->path()));
        } else {
            // The folder has to exist beforehand, since the step refuses a name whose directory is
            // missing.
            QVERIFY(QDir(m_dir->path()).mkpath("sub"));
            nameText = path(name);
            dirPath = QStringLiteral("/elsewhere"); // the directory list may show any other
        }
        const bool closes = phonebook::createPhoneBook(nameText, dirPath, m_state, m_log.fn());
        // The working directory belongs to the whole process. It is put back before the checks,
        // because a failing one leaves the function at once and later tests would start in a
        // deleted directory.
        QDir::setCurrent(cwd);

        QVERIFY(closes);
        QCOMPARE(m_log.shown, Messages());
        // The state takes both texts as they were given. For the full path row CurrentPath becomes
        // "/elsewhere", although the file lands in the test directory's sub folder.
        QCOMPARE(m_state.CurrentPath, dirPath);
        QCOMPARE(m_state.CurrentFile, nameText);
        QCOMPARE(m_state.SearchLast, previous.SearchLast);
        QCOMPARE(m_state.SearchFirst, previous.SearchFirst);
        QCOMPARE(m_state.SearchTele, previous.SearchTele);
        const QString file = path(name);
        // The temporary connection closes at the end of this statement, before entryCount opens
        // the file again.
        QVERIFY(phonebook::isPhoneBook(*engine::Database::OpenDatabase(file, true)));
        QCOMPARE(entryCount(file), 0);
    }

    void emptyNameDoesNothing() {
        QVERIFY(!create(QString()));
        QCOMPARE(m_log.shown, Messages());
        verifyStateUntouched(m_state);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Names that lead nowhere a file can be made; a directory of that name stays as it was.
    void refusesUnreachableNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDirectory");
        QTest::newRow("missing directory") << "missing/x.zdx" << false;
        QTest::newRow("a directory") << "folder.zdx" << true;
        // 300 letters and the 4 of the ending make 304, beyond the 255 that common file systems
        // allow for one name.
        QTest::newRow("too long for the file system") << QString(300, 'x') + ".zdx" << false;
        // As long as the name box takes: the file would fit, its journal beside it would not.
        QTest::newRow("no room for the journal") << QString(255, 'x') << false;
    }
    void refusesUnreachableNames() {
        QFETCH(QString, name);
        QFETCH(bool, isDirectory);
        if (isDirectory) {
            QVERIFY(QDir(m_dir->path()).mkdir(name));
            writeFile(path(name + "/inside"), "kept");
        }
        // This filter lists "." and ".." as well, which does no harm as the same filter is used
        // after the call.
        const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries);

        QVERIFY(!create(path(name)));
        // Exactly one message: an existing directory of that name does not bring up the overwrite
        // question.
        QCOMPARE(m_log.shown, (Messages{{QStringLiteral("Invalid Drive Letter or Path."), 48}}));
        verifyStateUntouched(m_state);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries), before);
        QCOMPARE(QFileInfo(path(name)).isDir(), isDirectory);
    }

    // A failure that the step does not map itself reaches the user as the engine error report:
    // here the system refuses a file where even root may not make one.
    void unmappedFailureShowsErrorReport() {
        const QString refused = QStringLiteral("/sys/x.zdx");
        if (!QFileInfo(refused).dir().exists())
            QSKIP("No /sys here to refuse a new file.");
        QVERIFY(!create(refused));
        // Checked first, because the lines below index the list.
        QCOMPARE(m_log.shown.size(), 1);
        QCOMPARE(m_log.shown[0].style, 304);
        // Only the start and the end of the report are fixed; the text between them may vary.
        QVERIFY2(m_log.shown[0].text.startsWith("Error #3051\r"), qPrintable(m_log.shown[0].text));
        QVERIFY(m_log.shown[0].text.endsWith("\rE-Mail " + contactEmail +
                                             " and report this error, please."));
        verifyStateUntouched(m_state);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void overwriteAnsweredNo() {
        const QString file = path("kept.zdx");
        // Not a phone book at all: the question depends on the file being there, not on what it
        // holds.
        writeFile(file, "someone's data");
        const FileSnapshot before = FileSnapshot::of(file);
        m_log.answers = {MsgResult::No};

        QVERIFY(!create(file));
        QCOMPARE(m_log.shown, Messages{overwriteQuestion});
        VERIFY_UNCHANGED(file, before);
        verifyStateUntouched(m_state);
    }

    // Yes replaces the old phone book, entries and all, by a new empty one.
    void overwriteAnsweredYes() {
        const QString file = path("replaced.zdx");
        QVERIFY(create(file));
        {
            // The block closes the record set and then the database before the overwrite; a
            // connection still open could keep the file from being deleted.
            const auto db = engine::Database::OpenDatabase(file, false);
            const auto rows = db->OpenRecordset(phonebook::fullListSource);
            rows->AddNew();
            rows->SetValue("Telephone", "2101234567");
            rows->SetValue("LastName", "Παπαδόπουλος");
            rows->Update();
        }
        // Without this check, the zero after the overwrite would prove nothing.
        QCOMPARE(entryCount(file), 1);
        // The first create already set CurrentFile to this path, so only a reset state shows that
        // the second one sets it too.
        m_state = previous;
        m_log.answers = {MsgResult::Yes};

        QVERIFY(create(file));
        QCOMPARE(m_log.shown, Messages{overwriteQuestion});
        QCOMPARE(entryCount(file), 0);
        QCOMPARE(m_state.CurrentFile, file);
    }

    // Yes, but the file cannot go: one message that names it and says why, no second
    // question, nothing changed on disk, the dialog stays open.
    void overwriteWhenDeletionFails_data() {
        QTest::addColumn<KeepFile>("keep");
        QTest::addColumn<QString>("why");
        QTest::newRow("read-only") << KeepFile([](const QString& file, Holder&) {
            // A user whom permissions do not bind, such as root, can still write the file; the
            // result is then false and the test is skipped.
            return QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser) &&
                   !QFileInfo(file).isWritable();
        }) << "read-only";
        QTest::newRow("held by another program")
            << KeepFile([](const QString& file, Holder& holder) {
                   // The other program is played by a second connection in this process, kept open
                   // by the test's own holder until the test ends.
                   holder = engine::Database::OpenDatabase(file, true);
                   return true;
               })
            << "another program";
    }
    void overwriteWhenDeletionFails() {
        QFETCH(KeepFile, keep);
        QFETCH(QString, why);
        const QString file = path("busy.zdx");
        Holder holder;
        QVERIFY(create(file));
        m_state = previous;
        if (!keep(file, holder))
            QSKIP("The file cannot be kept from deletion here (running as root?).");
        // Taken after keep, which may itself change the file's permissions.
        const FileSnapshot before = FileSnapshot::of(file);
        m_log.answers = {MsgResult::Yes};

        QVERIFY(!create(file));
        QCOMPARE(m_log.shown.size(), 2);
        QCOMPARE(m_log.shown[0], overwriteQuestion);
        QCOMPARE(m_log.shown[1].style, 48);
        QVERIFY2(m_log.shown[1].text.contains(file), qPrintable(m_log.shown[1].text));
        QVERIFY2(m_log.shown[1].text.contains(why), qPrintable(m_log.shown[1].text));
        VERIFY_UNCHANGED(file, before);
        verifyStateUntouched(m_state);
        QVERIFY(QFileInfo::exists(file));
    }
};

QTEST_GUILESS_MAIN(TestCreateStep)
#include "test_createstep.moc"
