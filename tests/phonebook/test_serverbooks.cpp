// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A server's connection name through the create, open and given-name steps, on the tests' own
// PostgreSQL server and on none: it reaches the engine as typed; no file or directory is looked
// at, made or entered for it; a phone book made there opens as one and is never made twice; a
// server that cannot be reached or refuses the user says so in plain words that never show the
// password.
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

enum class Step { Create, Open, Given };

// Nothing listens on port 1 of the loopback: the connection is refused at once.
const QString unreachable = QStringLiteral("postgresql://127.0.0.1:1/db?phonebook=x");
const QString unreachableWithPassword = "postgres://u:" + secret + "@127.0.0.1:1/db";
} // namespace

Q_DECLARE_METATYPE(Step)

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

    void unreachableServer_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("name");
        for (const auto& [step, label] :
             {std::pair{Step::Create, "create"}, std::pair{Step::Open, "open"},
              std::pair{Step::Given, "given"}}) {
            QTest::addRow("%s, URI", label) << step << unreachable;
            QTest::addRow("%s, URI with a password", label) << step << unreachableWithPassword;
            QTest::addRow("%s, service", label) << step << "service=zd_no_such_service";
        }
    }
    void unreachableServer() {
        QFETCH(Step, step);
        QFETCH(QString, name);
        const AppState before{"old.zdx", "/old", {}, {}, {}};
        AppState state = before;
        MessageLog log;
        log.answers = {MsgResult::Yes}; // were a replacement asked, it would be taken
        const QString shown = QDir(m_dir->path()).filePath("shown");
        bool done = false;
        switch (step) {
        case Step::Create:
            done = phonebook::createPhoneBook(name, shown, state, log.fn());
            break;
        case Step::Open:
            done = phonebook::openPhoneBook(name, shown, state, log.fn());
            break;
        case Step::Given:
            done = phonebook::openGivenPhoneBook(name, state, log.fn());
            break;
        }
        QVERIFY(!done);
        QCOMPARE(state.CurrentFile, before.CurrentFile);
        QCOMPARE(state.CurrentPath, before.CurrentPath);
        QCOMPARE(log.shown.size(), 1);
        const MessageLog::Shown& told = log.shown.first();
        QCOMPARE(told.style, MsgStyle::Exclamation);
        // The server's reason, not a path's nor the program's own failure to report.
        QVERIFY2(told.text != "Invalid Drive Letter or Path." && !told.text.startsWith("Error #"),
                 qPrintable(told.text));
        QVERIFY2(!told.text.contains(secret), qPrintable(told.text));
        QCOMPARE(QDir::currentPath(), m_dir->path());
        QCOMPARE(
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
};

QTEST_GUILESS_MAIN(TestServerBooks)
#include "test_serverbooks.moc"
