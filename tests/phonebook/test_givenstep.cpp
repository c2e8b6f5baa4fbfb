// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Opening a phone book named on the command line: the state reads as if the chooser had shown
// the file's directory, so the browser finds the file from CurrentPath whatever form the name
// had.
#include "messagelog.h"

#include "engine/database.h"
#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class GivenStepTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    AppState m_state;
    MessageLog m_log;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("start")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("books")));
        AppState scratch;
        QVERIFY(phonebook::createPhoneBook(m_dir.filePath(QStringLiteral("books/a.zdx")),
                                           m_dir.path(), scratch, m_log.fn()));
    }
    void init() {
        QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("start"))));
        m_state = {};
        m_log = {};
    }
    void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }

    // The name box would show the bare name, whatever form the name was given in.
    void opensAsTheChooserWould_data() {
        QTest::addColumn<QString>("from");  // the current directory at start
        QTest::addColumn<QString>("given"); // "%1" is the temporary directory
        QTest::addColumn<QString>("currentFile");
        QTest::newRow("bare name") << "books"
                                   << "a.zdx"
                                   << "a.zdx";
        QTest::newRow("relative with folders") << "start"
                                               << "../books/a.zdx"
                                               << "a.zdx";
        QTest::newRow("full path") << "start"
                                   << "%1/books/a.zdx"
                                   << "a.zdx";
    }
    void opensAsTheChooserWould() {
        QFETCH(QString, from);
        QFETCH(QString, given);
        QFETCH(QString, currentFile);
        const QString root = QFileInfo(m_dir.path()).canonicalFilePath();
        QVERIFY(QDir::setCurrent(root + QLatin1Char('/') + from));

        QVERIFY(phonebook::openGivenPhoneBook(given.arg(root), m_state, m_log.fn()));
        QCOMPARE(m_log.shown, Messages());
        QCOMPARE(m_state.CurrentFile, currentFile);
        QCOMPARE(m_state.CurrentPath, root + QStringLiteral("/books"));
        QCOMPARE(QDir::currentPath(), m_state.CurrentPath);
        // What the browser does: enter CurrentPath, open CurrentFile.
        QVERIFY(QDir::setCurrent(m_state.CurrentPath));
        engine::Database::OpenDatabase(m_state.CurrentFile, false)->Close();
    }

    // The directory is gone: a phone book of the same name where the program started is not it.
    void missingDirectoryIsNotTheCurrentOne() {
        const QString root = QFileInfo(m_dir.path()).canonicalFilePath();
        QVERIFY(QDir::setCurrent(root + QStringLiteral("/books")));
        QVERIFY(!phonebook::openGivenPhoneBook(root + QStringLiteral("/gone/a.zdx"), m_state,
                                               m_log.fn()));
        QCOMPARE(m_log.shown.size(), 1);
        QCOMPARE(m_state.CurrentFile, QString());
    }

    void missingFileIsToldAndChangesNothing() {
        QVERIFY(!phonebook::openGivenPhoneBook(QStringLiteral("../books/none.zdx"), m_state,
                                               m_log.fn()));
        QCOMPARE(m_log.shown.size(), 1);
        QVERIFY(m_log.shown.first().text.contains(QStringLiteral("none.zdx")));
        QCOMPARE(m_state.CurrentFile, QString());
        QCOMPARE(m_state.CurrentPath, QString());
    }
};

QTEST_GUILESS_MAIN(GivenStepTest)
#include "test_givenstep.moc"
