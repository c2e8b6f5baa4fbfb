// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Starts the real program: a second start ends at once and leaves the first running, handing
// over the file it was given; a lock
// left by a killed instance does not keep the next one from starting; another user cannot
// hold the lock for us where the session has no runtime directory; the command line is
// answered without a display; asked by the system to end, it ends as its Exit does and
// leaves no lock behind.
#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartEndsAndFirstKeepsRunning();
    void lockOfKilledInstanceIsTakenOver();
    void askedToEndItEndsAndReleasesTheLock_data();
    void askedToEndItEndsAndReleasesTheLock();
    void otherUserCannotHoldTheLock();
    void secondStartHandsItsFileOver();
    void secondStartWithFileNobodyTakesSaysSo();
    void handedOverName_data();
    void handedOverName();
    void commandLineNeedsNoDisplay_data();
    void commandLineNeedsNoDisplay();

private:
    QProcess* start(const QProcessEnvironment& env, const QStringList& arguments = {});
    QProcess* start(const QStringList& arguments = {});
    bool holdsLock(QProcess* p, const QString& dir = {});
    std::unique_ptr<QTemporaryDir> m_runtime;
    QList<QProcess*> m_started;
};

// Qt Test calls this before each data row too, so no row meets a lock left by another. By then
// cleanup() has ended the processes that used the former directory, which the assignment deletes.
void TestSingleInstance::init() {
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    // XDG asks for a runtime directory that its owner alone can use (0700), and Qt checks this
    // when it reads XDG_RUNTIME_DIR.
    QFile::setPermissions(m_runtime->path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs even when a failed check has returned early from the test. Waiting before the delete keeps
// a QProcess from being destroyed while its process is still running.
void TestSingleInstance::cleanup() {
    for (QProcess* p : m_started) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    m_started.clear();
}

QProcess* TestSingleInstance::start(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_runtime->path());
    env.insert("XDG_CONFIG_HOME", m_runtime->path());
    return start(env, arguments);
}

// Returns without waiting for the process to be up. The object stays owned by m_started, so
// callers must not delete it.
QProcess* TestSingleInstance::start(const QProcessEnvironment& environment,
                                    const QStringList& arguments) {
    auto* p = new QProcess;
    QProcessEnvironment env = environment;
    // Set after copying the caller's environment, so it wins: Qt's offscreen platform opens
    // windows without a screen.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    // A relative argument such as book.zdx then points into the temporary directory, not to where
    // the test was started.
    p->setWorkingDirectory(m_runtime->path());
    p->start(ZD_APP_PATH, arguments);
    m_started.append(p);
    return p;
}

// QLockFile writes its owner's process id on the first line, so for child 4321 a first line "4321"
// gives true. A missing file gives false, which lets callers poll. So does a child known to have
// ended, because processId() is then 0. An empty dir stands for m_runtime.
bool TestSingleInstance::holdsLock(QProcess* p, const QString& dir) {
    QFile lock((dir.isEmpty() ? m_runtime->path() : dir) + "/zelbo-directory.lock");
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    return lock.readLine().trimmed() == QByteArray::number(p->processId());
}

void TestSingleInstance::secondStartEndsAndFirstKeepsRunning() {
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    // Without this wait the second start could take the lock first and the roles would be swapped.
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(first), 10000);

    QProcess* second = start();
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(holdsLock(first));
}

void TestSingleInstance::lockOfKilledInstanceIsTakenOver() {
    QProcess* crashed = start();
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(crashed), 10000);
    // On Unix this is SIGKILL, which a program cannot catch, so it gets no chance to remove its
    // lock.
    crashed->kill();
    QVERIFY(crashed->waitForFinished());
    // Makes sure there is a stale lock to take over; without one the rest would only repeat an
    // ordinary first start.
    QVERIFY(QFile::exists(m_runtime->path() + "/zelbo-directory.lock"));

    QProcess* next = start();
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(next), 10000);
    // qWait() runs the event loop, through which QProcess learns of an exit, so a process that
    // takes the lock and ends a moment later is noticed.
    QTest::qWait(200);
    QCOMPARE(next->state(), QProcess::Running);
}

void TestSingleInstance::askedToEndItEndsAndReleasesTheLock_data() {
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("signal");
    QTest::newRow("session ends (SIGTERM)") << int(SIGTERM);
    QTest::newRow("Ctrl+C (SIGINT)") << int(SIGINT);
    QTest::newRow("terminal closed (SIGHUP)") << int(SIGHUP);
#else
    QSKIP("the system sends no requests to end");
#endif
}

void TestSingleInstance::askedToEndItEndsAndReleasesTheLock() {
#ifdef Q_OS_UNIX
    QFETCH(int, signal);
    QProcess* running = start();
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(running), 10000);
    ::kill(pid_t(running->processId()), signal);
    QVERIFY(running->waitForFinished(10000));
    QCOMPARE(running->exitStatus(), QProcess::NormalExit);
    QCOMPARE(running->exitCode(), 0);
    QVERIFY(!QFile::exists(m_runtime->path() + "/zelbo-directory.lock"));
    QVERIFY(!QFile::exists(m_runtime->path() + "/zelbo-directory.socket"));
#endif
}

// The running instance takes the file a second start is given, over its socket; what reaches
// the socket from elsewhere that is no file name is dropped, and the instance goes on.
void TestSingleInstance::secondStartHandsItsFileOver() {
    QTemporaryDir books;
    AppState scratch;
    QVERIFY(phonebook::createPhoneBook(books.filePath("book.zdx"), books.path(), scratch,
                                       [](auto, auto) { return MsgResult::Ok; }));
    QProcess* first = start();
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(first), 10000);
    const QString socket = m_runtime->path() + "/zelbo-directory.socket";
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socket).exists(), 10000);
    QCOMPARE(QFileInfo(socket).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
    for (const QByteArray& junk :
         {QByteArray("\xff\xfe\n"), QByteArray("\n"), QByteArray(100000, 'x')}) {
        QLocalSocket stranger;
        stranger.connectToServer(socket);
        QVERIFY(stranger.waitForConnected(5000));
        stranger.write(junk);
        QVERIFY(stranger.waitForDisconnected(5000));
        QCOMPARE(stranger.readAll(), QByteArray());
    }

    QProcess* second = start({books.filePath("book.zdx")});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(second->readAllStandardError(), QByteArray());
    // The open step's mark: the book's directory is remembered for the next run.
    const auto remembered = [&] {
        return QSettings(m_runtime->path() + "/zelbo-directory/zelbo-directory.conf",
                         QSettings::IniFormat)
            .value("LastDirectory")
            .toString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(remembered(), books.path(), 10000);
    QCOMPARE(first->state(), QProcess::Running);
}

// An instance that does not answer (one that holds the lock and listens nowhere) leaves the
// second start to say that its file was not opened.
void TestSingleInstance::secondStartWithFileNobodyTakesSaysSo() {
    QLockFile held(m_runtime->path() + "/zelbo-directory.lock");
    QVERIFY(held.tryLock(0));
    QProcess* second = start({QStringLiteral("book.zdx")});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 1);
    QCOMPARE(second->readAllStandardOutput(), QByteArray());
    const QString told = QString::fromLocal8Bit(second->readAllStandardError());
    QVERIFY2(told.contains(QStringLiteral("already running")) &&
                 told.contains(QStringLiteral("book.zdx was not opened")),
             qPrintable(told));
}

void TestSingleInstance::handedOverName_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("handed"); // "%1" is the directory the second start runs in
    QTest::newRow("bare file") << "book.zdx"
                               << "%1/book.zdx";
    QTest::newRow("relative file") << "sub/../book.zdx"
                                   << "%1/sub/../book.zdx";
    QTest::newRow("like a scheme") << "postgresqlfoo"
                                   << "%1/postgresqlfoo";
    QTest::newRow("URI") << "postgresql://h/db?phonebook=x"
                         << "postgresql://h/db?phonebook=x";
    // The instance that runs is the user's own, and needs the password to connect.
    QTest::newRow("URI with a password") << "postgres://u:pw@h/db"
                                         << "postgres://u:pw@h/db";
    QTest::newRow("service") << "service=office"
                             << "service=office";
}

// What a second start hands over, read by a stand-in for the instance that runs: a file's name
// made whole where the second start ran, a server's name as it was given.
void TestSingleInstance::handedOverName() {
    QFETCH(QString, given);
    QFETCH(QString, handed);
    QLockFile held(m_runtime->path() + "/zelbo-directory.lock");
    QVERIFY(held.tryLock(0));
    QLocalServer running;
    QVERIFY(running.listen(m_runtime->path() + "/zelbo-directory.socket"));
    QProcess* second = start({given});
    QTRY_VERIFY_WITH_TIMEOUT(running.hasPendingConnections(), 10000);
    QLocalSocket* client = running.nextPendingConnection();
    QTRY_VERIFY_WITH_TIMEOUT(client->canReadLine(), 10000);
    QCOMPARE(QString::fromUtf8(client->readLine()).chopped(1),
             handed.replace("%1", QFileInfo(m_runtime->path()).canonicalFilePath()));
    client->write("taken\n");
    client->flush();
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
}

void TestSingleInstance::commandLineNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QStringList>("mentions"); // elsewhere in what was printed
    const QString usage = QStringLiteral("Usage: ");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString() << QStringList();
    QTest::newRow("--help lists the headless modes")
        << QStringList{"--help"} << 0
        << QStringLiteral("Usage: zelbo-directory [options] [file]\n"
                          "  or:  zelbo-directory --import|--export BOOK FILE "
                          "[--format vcard|vcard4|csv] [--encoding SET] "
                          "[--separator comma|semicolon|tab] [--force]\n"
                          "  or:  zelbo-directory --copy SOURCE TARGET\n"
                          "  or:  zelbo-directory --create BOOK\n")
        << QString()
        << QStringList{"  --import ",        "  --export ",         "  --format <format> ",
                       "  --force ",         "  --encoding <set> ", "  --separator <separator> ",
                       "  --create <BOOK> ", "  --copy ",           "postgresql://"};
    QTest::newRow("-h with a file")
        << QStringList{"-h", "book.zdx"} << 0 << usage << QString() << QStringList();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QStringLiteral("Zelbo's Telephone Directory 1.") << QString()
                               << QStringList();
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << 2 << QString()
        << QStringLiteral("Unknown option 'frobnicate'.\n") << QStringList();
    // Qt's own options are Qt's: here they come before a step that needs no display.
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-reverse", "--style",
                                                 "fusion",    "-display",  ":0",       "--version"}
                                  << 0 << QStringLiteral("Zelbo's Telephone Directory 1.")
                                  << QString() << QStringList();
    QTest::newRow("Qt's option with its value after =")
        << QStringList{"-style=fusion", "--version"} << 0
        << QStringLiteral("Zelbo's Telephone Directory 1.") << QString() << QStringList();
    QTest::newRow("unknown short options")
        << QStringList{"-platfrm"} << 2 << QString()
        << QStringLiteral("Unknown options: p, l, a, t, f, r, m.\n") << QStringList();
    QTest::newRow("two files") << QStringList{"a.zdx", "b.zdx"} << 2 << QString()
                               << QStringLiteral("Only one phone book") << QStringList();
    QTest::newRow("import without its file")
        << QStringList{"--import", "book.zdx"} << 2 << QString()
        << QStringLiteral("--import takes a phone book BOOK and a file FILE.") << QStringList();
    QTest::newRow("--create with more")
        << QStringList{"--create", "new.zdx", "other.zdx"} << 2 << QString()
        << QStringLiteral("--create takes nothing but its phone book BOOK.") << QStringList();
    QTest::newRow("a server's phone book as FILE")
        << QStringList{"--export", "book.zdx", "postgres://u:pw@h/db.csv"} << 2 << QString()
        << QStringLiteral("\"postgres://u@h/db.csv\" names a phone book on a server; FILE is a "
                          "file of contacts.")
        << QStringList();
    QTest::newRow("--format without a mode")
        << QStringList{"--format", "csv", "book.zdx"} << 2 << QString()
        << QStringLiteral("--format goes with --import or --export.") << QStringList();
}

// With no display at all, a window would make the program fail instead of printing.
void TestSingleInstance::commandLineNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(QStringList, mentions);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("XDG_RUNTIME_DIR", m_runtime->path());
    env.insert("XDG_CONFIG_HOME", m_runtime->path());
    p.setProcessEnvironment(env);
    p.start(ZD_APP_PATH, arguments);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(output.isEmpty() ? out.isEmpty() : out.startsWith(output), qPrintable(out));
    QVERIFY2(errors.isEmpty() ? err.isEmpty() : err.startsWith(errors), qPrintable(err));
    // A usage error is its line and where to read more, not the whole help.
    if (exitCode == 2)
        QVERIFY2(err.endsWith(QStringLiteral("\nTry \"zelbo-directory --help\" for more "
                                             "information.\n")) &&
                     err.count(QLatin1Char('\n')) == 2,
                 qPrintable(err));
    for (const QString& text : mentions)
        QVERIFY2((out + err).contains(text), qPrintable(text));
    QVERIFY(!QFile::exists(m_runtime->path() + "/zelbo-directory.lock"));
}

// Without XDG_RUNTIME_DIR, Qt's runtime location is "runtime-<user>" in the shared temporary
// directory; another user has made it first and planted a held lock beside it. The program
// starts all the same, with its lock in the user's own cache, and still runs only once.
void TestSingleInstance::otherUserCannotHoldTheLock() {
#ifdef Q_OS_UNIX
    if (geteuid() != 0)
        QSKIP("Needs root to make files that belong to another user.");
    constexpr uid_t otherUser = 65534; // nobody
    QTemporaryDir shared, home;
    QVERIFY(shared.isValid() && home.isValid());
    // QTemporaryDir makes its directory private; 01777 opens it to everyone with the sticky bit,
    // as /tmp is.
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    const QString planted =
        shared.path() + "/runtime-" + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    QVERIFY(QDir().mkdir(planted));
    QVERIFY(::chown(QFile::encodeName(planted).constData(), otherUser, otherUser) == 0);
    QLockFile held(shared.path() + "/zelbo-directory.lock"); // alive: this test's own process
    // A timeout of 0 tries just once. held stays in scope to the end of the test, so the lock is
    // in use while the program looks at it.
    QVERIFY(held.tryLock(0));
    QVERIFY(::chown(QFile::encodeName(shared.path() + "/zelbo-directory.lock").constData(),
                    otherUser, otherUser) == 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With both variables gone, the cache falls back to .cache under HOME, where holdsLock() is
    // told to look.
    env.remove("XDG_RUNTIME_DIR");
    env.remove("XDG_CACHE_HOME");
    // QDir::tempPath() reads TMPDIR on Unix, which puts the prepared directory in place of /tmp.
    env.insert("TMPDIR", shared.path());
    env.insert("HOME", home.path());
    QProcess* first = start(env);
    const QString own = home.path() + "/.cache/zelbo-directory";
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(first, own), 10000);
    QCOMPARE(first->state(), QProcess::Running);
    QProcess* second = start(env);
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(first->state(), QProcess::Running);
#else
    QSKIP("Owners of files are compared on Unix only.");
#endif
}

// Gives the test a QCoreApplication, so this process needs no display; the windows belong to the
// children.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
