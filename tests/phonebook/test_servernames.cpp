// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A server's connection name through the create, open and given-name steps: it reaches the
// engine as typed, no file or directory is looked at, made or entered for it, and a server
// that cannot be reached is told in plain words that never show the password.
#include "messagelog.h"

#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Step { Create, Open, Given };

// Nothing listens on port 1 of the loopback: the connection is refused at once.
const QString unreachable = QStringLiteral("postgresql://127.0.0.1:1/db?phonebook=x");
const QString unreachableWithPassword = QStringLiteral("postgres://u:secret@127.0.0.1:1/db");

} // namespace

Q_DECLARE_METATYPE(Step)

class TestServerNames : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_start;

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_start = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }
    void cleanup() { QDir::setCurrent(m_start); }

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
        QVERIFY2(!told.text.contains("secret"), qPrintable(told.text));
        QCOMPARE(QDir::currentPath(), m_dir->path());
        QCOMPARE(
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
};

QTEST_GUILESS_MAIN(TestServerNames)
#include "test_servernames.moc"
