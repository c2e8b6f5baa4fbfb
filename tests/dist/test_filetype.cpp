// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// After `cmake --install` into a private data directory, the desktop knows a phone book by its
// name and, renamed, by its content, tells it from other SQLite files, and opens it with us.
#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

// initTestCase runs once before the tests. It fills m_env, installs the build under m_dir and
// makes the sample files there; the other slots only read these, so they don't depend on each
// other. The folder is removed together with the object.
class FileTypeTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Given to the tools started by run(); the environment of the test program itself stays
    // untouched.
    QProcessEnvironment m_env;

    // Built by joining neighbouring literals, so both macros must expand to quoted strings.
    static constexpr const char* desktopEntry = ZD_DIST_DIR "/" ZD_APP_ID ".desktop";

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs a tool of the desktop in the private directories; its standard output, trimmed.
    QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(program, arguments);
        // After 120000 ms, two minutes, the caller gets this text in place of output and exitCode
        // is not written. Callers therefore start their code at -1, so that a tool that hangs
        // doesn't pass for success.
        if (!p.waitForFinished(120000))
            return QStringLiteral("(did not end)");
        // A caller that asks for the code judges it itself. For the others a failing tool only
        // leaves a warning, and its output is still returned to be compared.
        if (exitCode)
            *exitCode = p.exitCode();
        else if (p.exitCode() != 0)
            qWarning() << program << arguments << p.readAllStandardError();
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    // Looks in the test program's own PATH, not the one in m_env. Called from initTestCase, a skip
    // holds for all the tests.
    void requireTools(const QStringList& tools) {
        for (const QString& tool : tools)
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(tool + QStringLiteral(" is not installed")));
    }

private slots:
    void initTestCase() {
        requireTools({"gio", "xdg-mime", "update-mime-database", "update-desktop-database"});
        QVERIFY(m_dir.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR in front of the prefix, which would send the installed files outside
        // the private folder.
        m_env.remove("DESTDIR");
        m_env.remove("XDG_CURRENT_DESKTOP"); // the generic lookup, with no desktop's own rules
        // Must agree with the --prefix given below: the desktop looks for the installed entry and
        // file type in this share folder.
        m_env.insert("XDG_DATA_HOME", path("prefix/share"));
        // The system's folders stay in reach for the types defined there, such as the one expected
        // for other.db.
        m_env.insert("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        // An own, empty configuration keeps the user's chosen default programs out of the answers.
        m_env.insert("XDG_CONFIG_HOME", path("config"));
        m_env.insert("XDG_CONFIG_DIRS", path("config"));
        // The desktop lists a program only when its command is found.
        m_env.insert("PATH", path("prefix/bin:") + m_env.value("PATH"));
        int code = -1;
        const QString log =
            run(ZD_CMAKE, {"--install", ZD_BUILD_DIR, "--prefix", path("prefix")}, &code);
        QVERIFY2(code == 0, qPrintable(log));

        AppState scratch;
        // The callback answers Ok to whatever is asked, so making the book never waits for a user.
        QVERIFY(phonebook::createPhoneBook(path("book.zdx"), m_dir.path(), scratch,
                                           [](auto, auto) { return MsgResult::Ok; }));
        // "book copy" has no extension, so only its content can tell what it is.
        QVERIFY(QFile::copy(path("book.zdx"), path("book copy")));
        QVERIFY(QFile::copy(path("book.zdx"), path("BOOK.ZDX")));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(qPrintable(path("other.db")), &db), SQLITE_OK);
        // Opening alone writes nothing to disk; the table makes this a real SQLite file, with a
        // table but no phone book.
        QCOMPARE(
            sqlite3_exec(db, "CREATE TABLE Directory(LastName TEXT)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }

    void desktopEntryIsValid() {
        requireTools({"desktop-file-validate"});
        int code = -1;
        // The code is requested only to keep run() from warning. The verdict rests on the lines
        // left after the filter, because the one complaint allowed there can make the validator
        // fail.
        QStringList problems =
            run("desktop-file-validate", {desktopEntry}, &code).split('\n', Qt::SkipEmptyParts);
        // Version 1.5 of the format brought SingleMainWindow; Debian 12's validator is older.
        problems.removeIf([](const QString& line) {
            return line.contains(QStringLiteral("key \"SingleMainWindow\""));
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The desktop finds the entry by the catalogue's id, and offers no second window.
    void desktopEntryIsNamedAfterTheCatalogueId() {
        QFile catalogue(QStringLiteral(ZD_DIST_DIR "/" ZD_APP_ID ".metainfo.xml"));
        QVERIFY(catalogue.open(QIODevice::ReadOnly));
        const QString metainfo = QString::fromUtf8(catalogue.readAll());
        QVERIFY(metainfo.contains(QStringLiteral("<id>" ZD_APP_ID "</id>")));
        QVERIFY(metainfo.contains(
            QStringLiteral("<launchable type=\"desktop-id\">" ZD_APP_ID ".desktop</launchable>")));
        QFile installed(path("prefix/share/applications/" ZD_APP_ID ".desktop"));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        // Split into lines so that the key has to stand as a whole line, not as part of another.
        QVERIFY(installed.readAll().split('\n').contains("SingleMainWindow=true"));
    }

    void fileTypeByNameAndContent_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("type");
        const QString ours = QStringLiteral("application/x-zelbo-phonebook");
        QTest::newRow("phone book") << "book.zdx" << ours;
        QTest::newRow("renamed, no extension") << "book copy" << ours;
        QTest::newRow("upper-case extension") << "BOOK.ZDX" << ours;
        QTest::newRow("other SQLite file") << "other.db"
                                           << "application/vnd.sqlite3";
    }
    void fileTypeByNameAndContent() {
        QFETCH(QString, file);
        QFETCH(QString, type);
        const QString info = run("gio", {"info", "-a", "standard::content-type", path(file)});
        QVERIFY2(info.contains(QStringLiteral("standard::content-type: ") + type),
                 qPrintable(info));
    }

    void opensWithUs() {
        // xdg-mime prints just the entry's name, so it is compared whole; gio prints a longer
        // text, which is only searched.
        QCOMPARE(run("xdg-mime", {"query", "default", "application/x-zelbo-phonebook"}),
                 QStringLiteral(ZD_APP_ID ".desktop"));
        const QString apps = run("gio", {"mime", "application/x-zelbo-phonebook"});
        QVERIFY2(apps.contains(QStringLiteral(ZD_APP_ID ".desktop")), qPrintable(apps));
    }
};

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(FileTypeTest)
#include "test_filetype.moc"
