// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The directory kept between runs: the current phone book's own directory, restored only
// while it exists, kept in the user's configuration directory.
#include "state/lastdirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks that LastDirectory hands the directory of the current phone book from one run to the next
// through the working directory of the process. Each test passes an AppState to remember, calls
// restore and compares QDir::currentPath with the directory it expects. The working directory
// belongs to the whole process, so init moves back to the start directory before each test. The
// configuration file stays between tests: nothingKeptStartsWhereLaunched has to run first, as it
// requires that no file has been written yet.
class LastDirectoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    QTemporaryDir m_dir;
    QString m_start;

    // Symbolic links are resolved because QDir::currentPath may report the resolved path. The
    // result is empty for a path that does not exist, so dir() resolves only the temporary root
    // and appends the name.
    QString real(const QString& path) const { return QFileInfo(path).canonicalFilePath(); }
    QString dir(const QString& name) const { return real(m_dir.path()) + '/' + name; }

private slots:
    void initTestCase() {
        QVERIFY(m_config.isValid() && m_dir.isValid());
        // Read once by QSettings, before its first use.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        for (const char* name : {"start", "books", "books/inner", "gone"})
            QVERIFY(QDir(m_dir.path()).mkpath(name));
        m_start = dir("start");
    }
    void init() { QVERIFY(QDir::setCurrent(m_start)); }
    void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }

    void nothingKeptStartsWhereLaunched() {
        LastDirectory::remember(AppState{}); // no phone book current: nothing is kept
        LastDirectory::restore();
        QCOMPARE(QDir::currentPath(), m_start);
        QVERIFY(!QFile::exists(m_config.filePath("zelbo-directory/zelbo-directory.conf")));
    }

    void restoresThePhoneBooksDirectory_data() {
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<QString>("currentPath");
        QTest::addColumn<QString>("restored");
        QTest::newRow("bare name") << "a.zdx"
                                   << "books"
                                   << "books";
        QTest::newRow("typed with a folder") << "inner/a.zdx"
                                             << "books"
                                             << "books/inner";
        QTest::newRow("typed full path") << "%1/books/inner/a.zdx"
                                         << "start"
                                         << "books/inner";
    }
    void restoresThePhoneBooksDirectory() {
        QFETCH(QString, currentFile);
        QFETCH(QString, currentPath);
        QFETCH(QString, restored);
        AppState state;
        // Only the full path row holds %1, which becomes the temporary root. Its CurrentPath is
        // "start", so that row passes only if the file's own folder wins.
        state.CurrentFile = currentFile.arg(real(m_dir.path()));
        state.CurrentPath = dir(currentPath);
        LastDirectory::remember(state);
        LastDirectory::restore();
        QCOMPARE(QDir::currentPath(), dir(restored));
        QVERIFY(QFile::exists(m_config.filePath("zelbo-directory/zelbo-directory.conf")));
    }

    void vanishedDirectoryIsNotEntered() {
        AppState state;
        state.CurrentFile = QStringLiteral("a.zdx");
        state.CurrentPath = dir("gone");
        LastDirectory::remember(state);
        // Removed between remember and restore, so the directory still existed when it was kept.
        QVERIFY(QDir(dir("gone")).removeRecursively());
        LastDirectory::restore();
        QCOMPARE(QDir::currentPath(), m_start);
    }
};

QTEST_GUILESS_MAIN(LastDirectoryTest)
#include "test_lastdirectory.moc"
