// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The create and open steps on the tests' own PostgreSQL server: a phone book made there opens
// as one, touches no file and no directory, is never made twice, and a server that refuses the
// user or has no such database says so in plain words that never show a password.
#include "messagelog.h"
#include "pgcluster.h"

#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using testsupport::PgCluster;

namespace {
const QString database = QStringLiteral("books");
const QString secret = QStringLiteral("zd_s3cret_word");
} // namespace

class TestServerBooks : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_start;

    QStringList filesHere() const {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void initTestCase() {
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase(database), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->execute(
                     database, QStringLiteral("CREATE ROLE clerk LOGIN PASSWORD '%1'").arg(secret)),
                 qPrintable(m_cluster->failure()));
    }
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_start = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }
    void cleanup() { QDir::setCurrent(m_start); }

    // Made, then opened by the chooser's step and by a name given from outside; a second
    // making is refused without a question, as a server's phone book is no file to replace.
    void createdOpenedAndNeverMadeTwice() {
        const QString name = m_cluster->uri(database, QStringLiteral("office"));
        const QString shown = QDir(m_dir->path()).filePath(QStringLiteral("shown"));
        AppState state;
        MessageLog log;
        QVERIFY(phonebook::createPhoneBook(name, shown, state, log.fn()));
        QCOMPARE(log.shown, Messages());
        QCOMPARE(state.CurrentFile, name);
        QCOMPARE(state.CurrentPath, shown);

        state = {};
        QVERIFY(phonebook::openPhoneBook(name, shown, state, log.fn()));
        QCOMPARE(log.shown, Messages());
        QCOMPARE(state.CurrentFile, name);
        state = {};
        QVERIFY(phonebook::openGivenPhoneBook(name, state, log.fn()));
        QCOMPARE(log.shown, Messages());
        QCOMPARE(state.CurrentFile, name);
        QCOMPARE(state.CurrentPath, m_dir->path());

        log.answers = {MsgResult::Yes}; // were a replacement asked, it would be taken
        const AppState before = state;
        QVERIFY(!phonebook::createPhoneBook(name, shown, state, log.fn()));
        QCOMPARE(log.shown,
                 (Messages{{QStringLiteral("The phone book \"%1\" exists already on its server: "
                                           "choose another name.")
                                .arg(name),
                            MsgStyle::Exclamation}}));
        QCOMPARE(state.CurrentFile, before.CurrentFile);
        QVERIFY(phonebook::openPhoneBook(name, shown, state, log.fn())); // still there, whole
        QCOMPARE(QDir::currentPath(), m_dir->path());
        QCOMPARE(filesHere(), QStringList());
    }

    void refusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("creating");
        const QString clerk = QStringLiteral("postgresql://clerk:%1@127.0.0.1:%2/%3?phonebook=x");
        QTest::newRow("wrong password, open")
            << clerk.arg(secret + "x").arg(m_cluster->port()).arg(database) << false;
        QTest::newRow("wrong password, create")
            << clerk.arg(secret + "x").arg(m_cluster->port()).arg(database) << true;
        QTest::newRow("no rights to create")
            << clerk.arg(secret).arg(m_cluster->port()).arg(database) << true;
        QTest::newRow("no such phone book") << m_cluster->uri(database, "nosuch") << false;
        QTest::newRow("bad phone book name") << m_cluster->uri(database, "no-such") << false;
    }
    // Each told once, in the server's words: no path's message, no report of the program's own
    // failure, no password; nothing is made and the state stays.
    void refusals() {
        QFETCH(QString, name);
        QFETCH(bool, creating);
        AppState state{QStringLiteral("old.zdx"), QStringLiteral("/old"), {}, {}, {}};
        MessageLog log;
        const bool done = creating ? phonebook::createPhoneBook(name, "/shown", state, log.fn())
                                   : phonebook::openPhoneBook(name, "/shown", state, log.fn());
        QVERIFY(!done);
        QCOMPARE(state.CurrentFile, QStringLiteral("old.zdx"));
        QCOMPARE(log.shown.size(), 1);
        const QString told = log.shown.first().text;
        QCOMPARE(log.shown.first().style, MsgStyle::Exclamation);
        QVERIFY2(!told.startsWith("Error #") && told != "Invalid Drive Letter or Path." &&
                     !told.contains(secret),
                 qPrintable(told));
        QCOMPARE(filesHere(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestServerBooks)
#include "test_serverbooks.moc"
