// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A server book when the server goes away: killed under a save, stopped between saves, taken
// over by its standby; and servers the engine must not believe (certificates) or roles whose
// password the user does not give.

#include "bookfixture.h"
#include "pgcluster.h"

#include "engine/database.h"
#include "engine/serverpasswords.h"

#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <future>

using namespace engine;
using testsupport::PgCluster;

namespace {

const QString database = QStringLiteral("faults");

struct Outcome {
    int number = 0; // of the first step refused; 0 when every step was done
    QString text;
};

// What the user reads of a server that went away: its reason, in no server's notation.
bool toldPlainly(const QString& text) {
    static const QRegularExpression notation(QStringLiteral(R"(FATAL|ERROR|\b[0-9A-Z]{5}:)"));
    return text.contains(QLatin1String("cannot be reached")) && !text.contains(notation);
}

Outcome outcomeOf(const std::function<void()>& act) {
    Outcome outcome;
    outcome.number = engineErrorOf(act, &outcome.text);
    return outcome;
}

} // namespace

class TestServerFaults : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    int m_books = 0;

    // A new book with the People table; its schema is "book<m_books>".
    QString newBook() {
        const QString name = m_cluster->uri(database, QStringLiteral("book%1").arg(++m_books));
        [&] {
            ENGINE_OK(
                BookFixture::makePeople(*Database::CreateDatabase(name, dbLangGreek, dbVersion30)));
        }();
        return name;
    }
    QString rowsOnServer(const QString& where = QStringLiteral("true")) {
        return m_cluster
            ->value(database, QStringLiteral("SELECT count(*) FROM book%1.\"People\" WHERE %2")
                                  .arg(m_books)
                                  .arg(where))
            .value_or(QStringLiteral("no answer: ") + m_cluster->failure());
    }
    // Waits until the program's one connection is held up at `event` (pg_stat_activity).
    bool waitsAt(const QString& event) {
        const QString sql = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE "
                                           "application_name = 'zelbo-directory' AND "
                                           "wait_event = '%1'")
                                .arg(event);
        QDeadlineTimer deadline(30'000);
        while (!deadline.hasExpired()) {
            if (m_cluster->value(database, sql) == QStringLiteral("1"))
                return true;
            QThread::msleep(20);
        }
        return false;
    }

private slots:
    void initTestCase() {
        // Replication on, so that a commit can be made to wait for a standby.
        m_cluster = std::make_unique<PgCluster>(PgCluster::Options{.replication = true});
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase(database), qPrintable(m_cluster->failure()));
    }

    // The server is killed while a save waits on it: before the server took it (another
    // user's uncommitted entry holds the same number) or once committed but before it said so
    // (the commit waits for a standby that is not there). The save is never told as done, and
    // what it wrote is there whole or not at all; saved again, it is there once.
    void aSaveCutOffIsWholeOrNotAtAll_data() {
        QTest::addColumn<int>("entries"); // 0: an edit; 1: an entry added; more: a transaction
        QTest::addColumn<QString>("heldAt");
        QTest::addColumn<int>("there");
        QTest::newRow("an entry, not yet taken") << 1 << "transactionid" << 0;
        QTest::newRow("three in a transaction, the last not yet taken")
            << 3 << "transactionid" << 0;
        QTest::newRow("an entry committed, not yet answered") << 1 << "SyncRep" << 1;
        QTest::newRow("three in a transaction committed, not yet answered") << 3 << "SyncRep" << 3;
        QTest::newRow("an edit committed, not yet answered") << 0 << "SyncRep" << 1;
    }
    void aSaveCutOffIsWholeOrNotAtAll() {
        QFETCH(int, entries);
        QFETCH(QString, heldAt);
        QFETCH(int, there);
        const QString name = newBook();
        const bool atCommit = heldAt == QLatin1String("SyncRep");
        const QString cutRows = entries == 0 ? QStringLiteral("\"FirstName\" = 'Νέα'")
                                             : QStringLiteral("\"LastName\" = 'Κομμένος'");
        std::unique_ptr<Database> other;
        ENGINE_OK(other = Database::OpenDatabase(name, false));
        if (entries == 0)
            ENGINE_OK(BookFixture::add(*other, QStringLiteral("Πρώτος"), QStringLiteral("210 1")));
        if (atCommit) {
            QVERIFY(m_cluster->execute(
                database, QStringLiteral("ALTER SYSTEM SET synchronous_standby_names = 'absent'")));
            QVERIFY(m_cluster->execute(database, QStringLiteral("SELECT pg_reload_conf()")));
        } else {
            ENGINE_OK(other->BeginTrans());
            ENGINE_OK(BookFixture::add(*other, QStringLiteral("Άλλος"), QStringLiteral("210 3")));
        }

        // The engine's objects stay on the thread that made them; the server is stopped here.
        std::promise<void> restarted;
        auto saving = std::async(std::launch::async, [&, started = restarted.get_future()] {
            std::unique_ptr<Database> db;
            std::unique_ptr<Recordset> rows; // kept between the two saves, as a window keeps it
            const auto save = [&] {
                if (entries == 0) {
                    rows->Update(); // the same edit, still pending
                    return;
                }
                if (entries == 1) {
                    rows->AddNew();
                    rows->SetValue(QStringLiteral("LastName"), QStringLiteral("Κομμένος"));
                    rows->SetValue(QStringLiteral("Telephone"), QStringLiteral("210 3"));
                    rows->Update();
                    return;
                }
                db->BeginTrans();
                for (int i = 1; i <= entries; ++i)
                    BookFixture::add(*db, QStringLiteral("Κομμένος"),
                                     QStringLiteral("210 %1").arg(i + 3 - entries));
                if (entries > 1)
                    db->CommitTrans();
            };
            const Outcome cut = outcomeOf([&] {
                db = Database::OpenDatabase(name, false);
                rows = db->OpenRecordset(peopleSource);
                if (entries == 0) {
                    rows->Edit();
                    rows->SetValue(QStringLiteral("FirstName"), QStringLiteral("Νέα"));
                }
                save();
            });
            started.wait();
            if (!db || (entries > 1 && there > 0))
                return std::pair(cut, Outcome{});
            if (entries > 1)
                outcomeOf([&] { db->Rollback(); });
            return std::pair(cut, outcomeOf(save));
        });
        auto release = qScopeGuard([&] { restarted.set_value(); }); // even when a check fails
        QVERIFY2(waitsAt(heldAt), "the save was never held up");
        QVERIFY2(m_cluster->stop(true), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->start(), qPrintable(m_cluster->failure()));
        if (atCommit) {
            QVERIFY(m_cluster->execute(
                database, QStringLiteral("ALTER SYSTEM RESET synchronous_standby_names")));
            QVERIFY(m_cluster->execute(database, QStringLiteral("SELECT pg_reload_conf()")));
        }
        QCOMPARE(rowsOnServer(cutRows), QString::number(there));
        release.dismiss();
        restarted.set_value();
        const auto [cut, again] = saving.get();
        QCOMPARE(cut.number, Err::DiskIO);
        QVERIFY2(toldPlainly(cut.text), qPrintable(cut.text));
        QVERIFY2(again.number == 0, qPrintable(again.text));
        QCOMPARE(rowsOnServer(cutRows), QString::number(qMax(entries, 1)));
        QCOMPARE(rowsOnServer(QStringLiteral("zd_version > 1")), QString::number(entries ? 0 : 1));
    }

    // An edit the server could not take stays pending: saved again once the server is back,
    // as it was typed, and refused each time until then.
    void anEditWaitsForTheServer() {
        const QString name = newBook();
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::OpenDatabase(name, false));
        ENGINE_OK(BookFixture::add(*db, QStringLiteral("Πρώτος"), QStringLiteral("210 1")));
        std::unique_ptr<Recordset> rows;
        ENGINE_OK(rows = db->OpenRecordset(peopleSource));
        ENGINE_OK(rows->Edit());
        ENGINE_OK(rows->SetValue(QStringLiteral("FirstName"), QStringLiteral("Νέα")));
        QVERIFY2(m_cluster->stop(), qPrintable(m_cluster->failure()));
        auto back = qScopeGuard([&] { m_cluster->start(); }); // for the tests after a failure
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString text;
            QCOMPARE(engineErrorOf([&] { rows->Update(); }, &text), Err::DiskIO);
            QVERIFY2(toldPlainly(text), qPrintable(text));
            QCOMPARE(rows->EditMode(), Recordset::EditState::Edit);
            QCOMPARE(rows->Value(QStringLiteral("FirstName")).toString(), QStringLiteral("Νέα"));
        }
        back.dismiss();
        QVERIFY2(m_cluster->start(), qPrintable(m_cluster->failure()));
        ENGINE_OK(rows->Update());
        QCOMPARE(rowsOnServer(QStringLiteral("\"FirstName\" = 'Νέα' AND zd_version = 2")),
                 QStringLiteral("1"));
        ENGINE_OK(BookFixture::add(*db, QStringLiteral("Δεύτερος"), QStringLiteral("210 2")));
        QCOMPARE(rowsOnServer(), QStringLiteral("2"));
    }

    // A name listing a primary and its standby: once the primary stops and the standby is
    // promoted, the book's next save reaches the standby, with every save told done before.
    void aStandbyTakesOver() {
        PgCluster primary(PgCluster::Options{.replication = true});
        QVERIFY2(primary.ok(), qPrintable(primary.failure()));
        QVERIFY2(primary.createDatabase(database), qPrintable(primary.failure()));
        const std::unique_ptr<PgCluster> standby = primary.startStandby();
        QVERIFY2(standby->ok(), qPrintable(standby->failure()));
        const QString name = QStringLiteral("postgresql://127.0.0.1:%1,127.0.0.1:%2/%3?user="
                                            "postgres&target_session_attrs=read-write")
                                 .arg(primary.port())
                                 .arg(standby->port())
                                 .arg(database);
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::CreateDatabase(name, dbLangGreek, dbVersion30));
        ENGINE_OK(BookFixture::makePeople(*db));
        for (int i = 1; i <= 20; ++i)
            ENGINE_OK(
                BookFixture::add(*db, QStringLiteral("Πριν"), QStringLiteral("210 %1").arg(i)));
        QCOMPARE(db->serverConnection()->port, primary.port());

        QVERIFY2(primary.stop(), qPrintable(primary.failure()));
        QVERIFY2(standby->promote(), qPrintable(standby->failure()));
        const auto after = [&] {
            BookFixture::add(*db, QStringLiteral("Μετά"), QStringLiteral("210 21"));
        };
        QCOMPARE(engineErrorOf(after), Err::DiskIO); // the one action the lost connection cut
        ENGINE_OK(after());
        QCOMPARE(db->serverConnection()->port, standby->port());
        QCOMPARE(db->OpenRecordset(peopleSource)->RecordCount(), 21);
        QCOMPARE(
            standby->value(database, QStringLiteral("SELECT count(*) FROM phonebook.\"People\"")),
            QStringLiteral("21"));
    }

    // TLS is verified wherever the server is not this machine: a certificate from another
    // CA, or one made for another name, is refused in words that say so.
    void aServerThatCannotProveItselfIsRefused_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("otherCa");
        QTest::newRow("another CA") << "127.0.0.1"
                                    << "sslmode=verify-full" << true;
        QTest::newRow("another host's certificate")
            << "db.example.org"
            << "hostaddr=127.0.0.1&sslmode=verify-full" << false;
        QTest::newRow("a host that is not local, nothing said") << "db.example.org"
                                                                << "hostaddr=127.0.0.1" << false;
    }
    void aServerThatCannotProveItselfIsRefused() {
        QFETCH(QString, host);
        QFETCH(QString, query);
        QFETCH(bool, otherCa);
        PgCluster secured(PgCluster::Options{.tls = true});
        QVERIFY2(secured.ok(), qPrintable(secured.failure()));
        QTemporaryDir dir;
        QString ca = secured.caCertificate();
        if (otherCa) {
            ca = dir.filePath(QStringLiteral("other.crt"));
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                           "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj",
                           "/CN=Another CA", "-keyout", dir.filePath(QStringLiteral("other.key")),
                           "-out", ca});
            QVERIFY(openssl.waitForFinished(30'000) && openssl.exitCode() == 0);
        }
        const QString name = QStringLiteral("postgresql://%1:%2/postgres?user=postgres&%3"
                                            "&sslrootcert=%4")
                                 .arg(host)
                                 .arg(secured.port())
                                 .arg(query, QString::fromUtf8(QUrl::toPercentEncoding(ca)));
        QString text;
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(name, false); }, &text),
                 Err::CannotOpen);
        QVERIFY2(text.contains(QLatin1String("certificate")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("cannot be reached")), qPrintable(text));
    }

    // A user asked for a password who gives a wrong one is asked again, told it was refused;
    // one who then cancels is told the server's refusal, the password nowhere in it.
    void aCancelledPasswordGivesUp() {
        QVERIFY(m_cluster->execute(database,
                                   QStringLiteral("CREATE ROLE guarded LOGIN PASSWORD 'right'")));
        struct OneWrongThenCancel final : ServerPasswords {
            QList<bool> asked;
            std::optional<QString> password(const QString&, const QString&, bool refused) override {
                asked << refused;
                return asked.size() == 1 ? std::optional(QStringLiteral("wrong")) : std::nullopt;
            }
            void accepted(const QString&, const QString&, const QString&) override {
                QFAIL("no password was right");
            }
        } passwords;
        setServerPasswords(&passwords);
        QString text;
        const int number = engineErrorOf(
            [&] {
                Database::OpenDatabase(m_cluster->uri(database, {}, QStringLiteral("guarded")),
                                       false);
            },
            &text);
        setServerPasswords(nullptr);
        QCOMPARE(number, Err::CannotOpen);
        QCOMPARE(passwords.asked, (QList<bool>{false, true}));
        QVERIFY2(text.contains(QLatin1String("password")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("wrong")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestServerFaults)
#include "test_serverfaults.moc"
