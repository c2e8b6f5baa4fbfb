// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Many users of one book on a server at once: each hears the others' saves, and however their
// saves cross, none is lost and none is reported that did not happen.

#include "bookfixture.h"
#include "pgcluster.h"

#include "engine/constants.h"

#include <barrier>
#include <thread>

using namespace engine;
using testsupport::PgCluster;

namespace {

const QString database = QStringLiteral("live");

struct User {
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rows;
    int heard = 0;
    explicit User(const QString& name)
        : db(Database::OpenDatabase(name, false)), rows(db->OpenRecordset(peopleSource)) {}
    void follow() {
        db->followChanges([this] { ++heard; });
    }
    void setFirstName(const QString& value) const {
        rows->Edit();
        rows->SetValue(QStringLiteral("FirstName"), value);
        rows->Update();
    }
};

} // namespace

class TestServerLive : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    int m_books = 0;

    QString makeBook(const QStringList& lastNames) {
        const QString name = m_cluster->uri(database, QStringLiteral("book%1").arg(++m_books));
        const auto db = Database::CreateDatabase(name, dbLangGreek, dbVersion30);
        BookFixture::makePeople(*db);
        for (int i = 0; i < lastNames.size(); ++i)
            BookFixture::add(*db, lastNames[i], QString::number(100 + i));
        return name;
    }

    // "FirstName/zd_version" of the entry with `lastName`, as the server holds it.
    QString onServer(const QString& book, const QString& lastName) {
        const QString sql = QStringLiteral("SELECT \"FirstName\" || '/' || zd_version FROM "
                                           "%1.\"People\" WHERE \"LastName\" = '%2'")
                                .arg(book, lastName);
        return m_cluster->value(database, sql).value_or(QStringLiteral("(none)"));
    }

private slots:
    void initTestCase() {
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase(database), qPrintable(m_cluster->failure()));
    }

    // Another connection's save, add and delete are heard; one's own saves are not, nor any
    // once the book is closed.
    void othersSavesAreHeard() {
        const QString name = makeBook({"Άλφα", "Βήτα"});
        User mine(name);
        ENGINE_OK(mine.follow());
        const User theirs(name);

        ENGINE_OK(mine.setFirstName("Ελένη"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(mine.heard, 0);

        theirs.rows->MoveFirst(); // read after my save
        ENGINE_OK(theirs.setFirstName("Ζωή"));
        QTRY_COMPARE_WITH_TIMEOUT(mine.heard, 1, 5000);
        ENGINE_OK(BookFixture::add(*theirs.db, "Γάμμα", "300"));
        QTRY_COMPARE_WITH_TIMEOUT(mine.heard, 2, 5000);
        theirs.rows->MoveLast();
        ENGINE_OK(theirs.rows->Delete());
        QTRY_COMPARE_WITH_TIMEOUT(mine.heard, 3, 5000);
        mine.rows->Requery();
        QCOMPARE(mine.rows->RecordCount(), 2);
        QCOMPARE(mine.rows->Value("FirstName").toString(), QStringLiteral("Ζωή"));

        // A closed book tells nothing more, though its record set still reads.
        mine.db->Close();
        theirs.rows->MoveFirst();
        ENGINE_OK(theirs.setFirstName("Ηώ"));
        ENGINE_OK(mine.rows->Requery()); // the notification comes in with its answer
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(mine.heard, 3);
    }

    // A server restarted under an idle follower: the loss is told (saves went unheard), the
    // next action connects again and listens on the new connection.
    void followsAcrossARestart() {
        const QString name = makeBook({"Άλφα"});
        User mine(name);
        ENGINE_OK(mine.follow());
        QVERIFY2(m_cluster->stop(true) && m_cluster->start(), qPrintable(m_cluster->failure()));
        QTRY_COMPARE_WITH_TIMEOUT(mine.heard, 1, 5000);
        ENGINE_OK(mine.rows->Requery());
        const User theirs(name);
        ENGINE_OK(theirs.setFirstName("Ζωή"));
        QTRY_COMPARE_WITH_TIMEOUT(mine.heard, 2, 5000);
    }

    // The listener finds a connection lost under an open transaction, between statements:
    // nothing of the transaction runs on the new connection, as when a statement finds it.
    void lostTransactionFoundBetweenStatements() {
        const QString name = makeBook({"Άλφα"});
        const QString book = QStringLiteral("book%1").arg(m_books);
        User mine(name);
        ENGINE_OK(mine.follow());
        ENGINE_OK(mine.db->BeginTrans());
        ENGINE_OK(mine.setFirstName("Ελένη"));
        QVERIFY2(m_cluster->stop(true) && m_cluster->start(), qPrintable(m_cluster->failure()));
        QTRY_COMPARE_WITH_TIMEOUT(mine.heard, 1, 5000);
        QCOMPARE(engineErrorOf([&] { mine.setFirstName("Ζωή"); }), Err::DiskIO);
        mine.rows->CancelUpdate();
        QCOMPARE(engineErrorOf([&] { mine.db->CommitTrans(); }), Err::DiskIO);
        ENGINE_OK(mine.db->Rollback());
        QCOMPARE(onServer(book, "Άλφα"), QStringLiteral("x/1"));
        mine.rows->MoveFirst();              // read again: the set's row was the rolled-back save's
        ENGINE_OK(mine.setFirstName("Ζωή")); // on its own, after the rollback
        QCOMPARE(onServer(book, "Άλφα"), QStringLiteral("Ζωή/2"));
    }

    // Twenty users, each on a connection of its own: every round all read the shared entry and
    // then save it at once, so exactly one save wins and the others are refused; each also
    // saves an entry of its own, which nobody else touches. Every save reported is on the
    // server, and the server holds no save that was not reported.
    void twentyUsersLoseNoSave() {
        constexpr int users = 20;
        constexpr int rounds = 5;
        QStringList lastNames = {"Α"}; // first in the order: the shared entry
        for (int user = 0; user < users; ++user)
            lastNames << QStringLiteral("Ω%1").arg(user, 2, 10, QChar('0'));
        const QString name = makeBook(lastNames);
        const QString book = QStringLiteral("book%1").arg(m_books);

        std::barrier sync(users);
        std::vector<int> won(users, 0), refused(users, 0), ownRefused(users, 0);
        std::vector<QString> failures(users);
        std::vector<int> lastRoundWon(users, 0);
        std::vector<std::thread> threads;
        for (int user = 0; user < users; ++user) {
            threads.emplace_back([&, user] {
                try {
                    const User me(name);
                    for (int round = 0; round < rounds; ++round) {
                        me.rows->moveTo(0); // read as it is now
                        sync.arrive_and_wait();
                        QString text;
                        const int number = engineErrorOf(
                            [&] {
                                me.setFirstName(QStringLiteral("u%1 r%2").arg(user).arg(round));
                            },
                            &text);
                        if (number == 0) {
                            ++won[user];
                            lastRoundWon[user] = round == rounds - 1;
                        } else if (number == Err::RecordChanged) {
                            ++refused[user];
                            me.rows->CancelUpdate();
                        } else {
                            failures[user] = text;
                        }
                        me.rows->moveTo(1 + user);
                        if (engineErrorOf(
                                [&] { me.setFirstName(QStringLiteral("own %1").arg(round)); }))
                            ++ownRefused[user];
                        sync.arrive_and_wait(); // every save of the round is done
                    }
                } catch (const EngineError& error) {
                    failures[user] = error.record().Description;
                    sync.arrive_and_drop(); // the others go on without this one
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();

        int wins = 0;
        int refusals = 0;
        QString lastWinner;
        for (int user = 0; user < users; ++user) {
            QVERIFY2(failures[user].isEmpty(), qPrintable(failures[user]));
            QCOMPARE(ownRefused[user], 0);
            wins += won[user];
            refusals += refused[user];
            if (lastRoundWon[user])
                lastWinner = QStringLiteral("u%1 r%2").arg(user).arg(rounds - 1);
            QCOMPARE(onServer(book, lastNames[1 + user]),
                     QStringLiteral("own %1/%2").arg(rounds - 1).arg(1 + rounds));
        }
        QCOMPARE(wins, rounds);
        QCOMPARE(refusals, rounds * (users - 1));
        // One version for each save that won, holding the last one's values.
        QCOMPARE(onServer(book, lastNames[0]),
                 QStringLiteral("%1/%2").arg(lastWinner).arg(1 + rounds));
    }
};

QTEST_GUILESS_MAIN(TestServerLive)
#include "test_serverlive.moc"
