// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A phone book on the tests' own server made and opened by the same create and open steps as
// a file, and recognised by the same rule.

#include "messagelog.h"
#include "pgcluster.h"

#include "engine/database.h"
#include "phonebook/format.h"
#include "phonebook/steps.h"

#include <QTemporaryDir>
#include <QTest>

using testsupport::PgCluster;

namespace {
const QString database = QStringLiteral("steps");
} // namespace

class TestServerBook : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    QTemporaryDir m_dir;

    QString created(const QString& phonebook) {
        const QString name = m_cluster->uri(database, phonebook);
        AppState state;
        MessageLog log;
        if (!phonebook::createPhoneBook(name, m_dir.path(), state, log.fn()) ||
            !log.shown.isEmpty())
            qFatal("not created: %s", log.shown.isEmpty() ? "" : qPrintable(log.shown[0].text));
        return name;
    }

private slots:
    void initTestCase() {
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase(database), qPrintable(m_cluster->failure()));
    }

    void createdThenOpenedAndSearched() {
        const QString name = created(QStringLiteral("office"));
        AppState state;
        MessageLog log;
        QVERIFY(phonebook::openPhoneBook(name, m_dir.path(), state, log.fn()));
        QCOMPARE(log.shown, Messages{});
        QCOMPARE(state.CurrentFile, name);

        const auto db = engine::Database::OpenDatabase(name, false);
        const auto all = db->OpenRecordset(phonebook::fullListSource);
        for (const auto& [tele, last] :
             {std::pair{"210 1", "Παπαδόπουλος"}, std::pair{"210 2", "Αλεξίου"}}) {
            all->AddNew();
            all->SetValue(phonebook::field::telephone, QString::fromUtf8(tele));
            all->SetValue(phonebook::field::lastName, QString::fromUtf8(last));
            all->SetValue(phonebook::field::firstName, QStringLiteral("Νίκος"));
            all->Update();
        }
        const auto search = db->QueryDefs(phonebook::searchQueryName);
        search->SetParameter(phonebook::searchParameter::last, QStringLiteral("παπα*"));
        search->SetParameter(phonebook::searchParameter::first, QStringLiteral("*"));
        search->SetParameter(phonebook::searchParameter::telephone, QStringLiteral("*"));
        const auto found = search->OpenRecordset();
        QCOMPARE(found->RecordCount(), 1);
        QCOMPARE(found->Value(phonebook::field::telephone).toString(), QStringLiteral("210 1"));
    }

    // A column made by another hand makes it no phone book, as in a file.
    void aTableChangedByHandIsNoPhoneBook() {
        const QString name = created(QStringLiteral("changed"));
        QVERIFY(m_cluster->execute(database,
                                   QStringLiteral("ALTER TABLE changed.\"Directory\" ADD COLUMN "
                                                  "\"Extra\" text")));
        AppState state;
        MessageLog log;
        QVERIFY(!phonebook::openPhoneBook(name, m_dir.path(), state, log.fn()));
        QCOMPARE(log.shown.size(), 1);
        QCOMPARE(log.shown[0].text, QStringLiteral("Not a Zelbo Phone Book, or file is corrupt."));
    }

    void aBookNotThereIsToldInPlainWords() {
        AppState state;
        MessageLog log;
        QVERIFY(!phonebook::openPhoneBook(m_cluster->uri(QStringLiteral("nodatabase")),
                                          m_dir.path(), state, log.fn()));
        QCOMPARE(log.shown.size(), 1);
        QVERIFY2(log.shown[0].text.contains(QLatin1String("no such database")),
                 qPrintable(log.shown[0].text));
    }

    // A server that turns the user away for its own limits says so; it is no fault to report.
    void aServerAtItsLimitIsToldInPlainWords() {
        const QString name = created(QStringLiteral("limited"));
        QVERIFY(m_cluster->execute(database, QStringLiteral("CREATE ROLE limited LOGIN PASSWORD "
                                                            "'l' CONNECTION LIMIT 0")));
        AppState state;
        MessageLog log;
        QVERIFY(!phonebook::openPhoneBook(
            m_cluster->uri(database, QStringLiteral("limited"), QStringLiteral("limited")) +
                "&password=l",
            m_dir.path(), state, log.fn()));
        QCOMPARE(log.shown.size(), 1);
        QVERIFY2(log.shown[0].text.contains(QLatin1String("resources")) &&
                     !log.shown[0].text.contains(QLatin1String("report this error")),
                 qPrintable(log.shown[0].text));
    }
};

QTEST_GUILESS_MAIN(TestServerBook)
#include "test_serverbook.moc"
