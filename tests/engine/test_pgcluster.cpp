// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "pgcluster.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using testsupport::PgCluster;

namespace {

// The outcome of one login attempt, copied out of libpq so that nothing in it points into a
// connection already closed. The defaults describe a failed attempt.
struct Login {
    bool ok = false;
    bool encrypted = false;
    // The server that answered. It matters when the URI names several, since it is how the standby
    // test tells which one took the client.
    int port = 0;
    QString error;
};

// A client's connection, from a URI or a connection string.
Login logIn(const QString& conninfo) {
    // Must stay alive until the connection call returns, because `values` holds only a pointer
    // into these bytes.
    const QByteArray text = conninfo.toUtf8();
    // The first "dbname" is read as the whole URI or connection string; the timeout added to it.
    const char* keys[] = {"dbname", "connect_timeout", nullptr};
    const char* values[] = {text.constData(), "10", nullptr};
    // libpq hands back a connection object even when the login fails, and that object carries the
    // error text. It needs PQfinish in either case, which the deleter does.
    const std::unique_ptr<PGconn, decltype(&PQfinish)> pg(PQconnectdbParams(keys, values, 1),
                                                          &PQfinish);
    // The error text belongs to the connection, so it is copied into a QString before the deleter
    // runs at the end of this function.
    return {PQstatus(pg.get()) == CONNECTION_OK, PQsslInUse(pg.get()) == 1,
            QByteArray(PQport(pg.get())).toInt(), QString::fromUtf8(PQerrorMessage(pg.get()))};
}

// `rest` stands last because a later keyword replaces an earlier one in a connection string: with
// "user=clerk" in it, the login is made as clerk and not as postgres.
QString loopback(const PgCluster& cluster, const QString& rest = {}) {
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=postgres user=postgres %2")
        .arg(cluster.port())
        .arg(rest);
}

// Set in the environment of a copy of this program that makes a cluster, says where, and dies
// without stopping it.
constexpr auto abandonVariable = "ZD_PGCLUSTER_ABANDON";

int abandonCluster() {
    const PgCluster cluster;
    // Two lines for the parent to read: the folder, then the port. A port of 0 tells it that the
    // cluster did not come up.
    std::printf("%s\n%d\n", qPrintable(cluster.socketDirectory()),
                cluster.ok() ? cluster.port() : 0);
    // Output to a pipe is buffered and _Exit does not flush it, so without this the parent would
    // read nothing.
    std::fflush(stdout);
    // Ends the process without running destructors or exit handlers, so the cluster's own
    // destructor gets no chance to stop the server.
    std::_Exit(1);
}

} // namespace

// Each test makes clusters of its own as local objects, so no test depends on what another left in
// a server. Most checks go through logIn(), an independent libpq client, so that they show what a
// program outside the class would meet.
class TestPgCluster : public QObject {
    Q_OBJECT
private slots:
    void servesSqlAndLeavesNothingBehind();
    void restartsOnTheSamePort();
    void otherRolesGiveTheirPassword();
    void aDeadTestLeavesNoServer();
    void verifiedTls();
    void aStandbyFollowsAndTakesOver();
};

void TestPgCluster::servesSqlAndLeavesNothingBehind() {
    QString folder;
    int port = 0;
    {
        // Lives only in this block: the checks after it look at what remains once the destructor
        // has run, which is why the folder and port are copied out.
        PgCluster cluster;
        QVERIFY2(cluster.ok(), qPrintable(cluster.failure()));
        folder = cluster.socketDirectory();
        port = cluster.port();
        const Login onSocket =
            logIn(QStringLiteral("host='%1' port=%2 user=postgres dbname=postgres")
                      .arg(folder)
                      .arg(port));
        QVERIFY2(onSocket.ok, qPrintable(onSocket.error));
        // The name is percent-encoded as UTF-8: "Τ" becomes %CE%A4 and the space %20. arg()
        // replaces only the lowest-numbered marker, %1, so the %20 in the expected text survives
        // it.
        QCOMPARE(cluster.uri(QStringLiteral("Τηλ book"), QStringLiteral("office")),
                 QStringLiteral("postgresql://127.0.0.1:%1/%CE%A4%CE%B7%CE%BB%20book"
                                "?user=postgres&phonebook=office")
                     .arg(port));

        QVERIFY2(cluster.createDatabase(QStringLiteral("Τηλ book")), qPrintable(cluster.failure()));
        QVERIFY2(cluster.execute(QStringLiteral("Τηλ book"),
                                 QStringLiteral("CREATE TABLE t (name text);"
                                                "INSERT INTO t VALUES ('Παπαδόπουλος')")),
                 qPrintable(cluster.failure()));
        // similarity() comes from the pg_trgm extension, which nothing here creates, so
        // createDatabase() must yield a database that has it. The two words have 13 and 8 trigrams
        // and share 5, giving 5 / 16 = 0.3125, just over the limit, provided that Greek letters
        // count as letters.
        QCOMPARE(cluster.value(QStringLiteral("Τηλ book"),
                               QStringLiteral("SELECT similarity(name, 'Παπαδοπ') > 0.3 FROM t")),
                 QStringLiteral("t"));
        // The database's URI is one a client connects with as it stands.
        const Login client = logIn(cluster.uri(QStringLiteral("Τηλ book")));
        QVERIFY2(client.ok, qPrintable(client.error));

        QVERIFY(!cluster.execute(QStringLiteral("Τηλ book"), QStringLiteral("SELECT nonsense")));
        QVERIFY(cluster.failure().contains(QStringLiteral("nonsense")));
        // A failed step is told once; the cluster still stands.
        QVERIFY(cluster.ok());
        QVERIFY(cluster.execute(QStringLiteral("Τηλ book"), QStringLiteral("SELECT 1")));
        QVERIFY(cluster.failure().isEmpty());
    }
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!logIn(QStringLiteral("host=127.0.0.1 port=%1 user=postgres").arg(port)).ok);
}

void TestPgCluster::restartsOnTheSamePort() {
    PgCluster cluster;
    QVERIFY2(cluster.ok(), qPrintable(cluster.failure()));
    const int port = cluster.port();
    QVERIFY(
        cluster.execute(QStringLiteral("postgres"),
                        QStringLiteral("CREATE TABLE kept (n int); INSERT INTO kept VALUES (7)")));
    // The second round stops the server that the first one restarted, this time with the immediate
    // flag. The row must outlive both kinds of stop.
    for (const bool immediate : {false, true}) {
        QVERIFY2(cluster.stop(immediate), qPrintable(cluster.failure()));
        // Shows that the server is really down, without which the login after start() would prove
        // nothing.
        QVERIFY(!logIn(loopback(cluster)).ok);
        QVERIFY2(cluster.start(), qPrintable(cluster.failure()));
        QCOMPARE(cluster.port(), port);
        QCOMPARE(cluster.value(QStringLiteral("postgres"), QStringLiteral("SELECT n FROM kept")),
                 QStringLiteral("7"));
    }
}

void TestPgCluster::otherRolesGiveTheirPassword() {
    PgCluster cluster;
    QVERIFY2(cluster.ok(), qPrintable(cluster.failure()));
    QVERIFY(cluster.execute(QStringLiteral("postgres"),
                            QStringLiteral("CREATE ROLE clerk LOGIN PASSWORD 'right one'")));
    const Login wrong = logIn(loopback(cluster, QStringLiteral("user=clerk password=wrong")));
    QVERIFY(!wrong.ok);
    QVERIFY2(wrong.error.contains(QStringLiteral("password authentication failed")),
             qPrintable(wrong.error));
    // The explicit empty value keeps libpq from taking a password from PGPASSWORD. Only the
    // failure is checked, because libpq may give up by itself with a message other than the
    // server's.
    QVERIFY(!logIn(loopback(cluster, QStringLiteral("user=clerk password=''"))).ok);
    const Login right = logIn(loopback(cluster, QStringLiteral("user=clerk password='right one'")));
    QVERIFY2(right.ok, qPrintable(right.error));
}

// The test process killed (a crash, ctest's timeout) before its destructors run.
void TestPgCluster::aDeadTestLeavesNoServer() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the presence of the variable counts: it sends the child's main() to abandonCluster()
    // instead of the tests.
    environment.insert(QString::fromLatin1(abandonVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30'000));
    const QStringList said = QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n');
    // The split gives the folder, the port and an empty text after the last newline. A port of 0
    // fails here, before its absence could pass for a clean-up.
    QVERIFY2(said.size() >= 2 && said.at(1).toInt() > 0, qPrintable(said.join(u' ')));
    const QString folder = said.at(0);
    const int port = said.at(1).toInt();
    // The child is already gone, so the removal happens outside it and at no fixed moment, hence
    // the polling.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), 30'000);
    QVERIFY(!logIn(QStringLiteral("host=127.0.0.1 port=%1 user=postgres").arg(port)).ok);
}

// The certificate is good for the server's name and for its address.
void TestPgCluster::verifiedTls() {
    PgCluster cluster(PgCluster::Options{.tls = true});
    QVERIFY2(cluster.ok(), qPrintable(cluster.failure()));
    // With verify-full, libpq refuses a certificate that the given root did not sign or that does
    // not match the host, so each login that succeeds has checked both.
    for (const QString& host : {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")}) {
        const Login client = logIn(QStringLiteral("host=%1 port=%2 user=postgres dbname=postgres "
                                                  "sslmode=verify-full sslrootcert='%3'")
                                       .arg(host)
                                       .arg(cluster.port())
                                       .arg(cluster.caCertificate()));
        QVERIFY2(client.ok, qPrintable(host + u' ' + client.error));
        QVERIFY(client.encrypted);
    }
}

// With a URI naming both servers, a client reaches whichever takes writes: the primary, and the
// standby once promoted, with every row the primary had (the standby's certificate verified).
void TestPgCluster::aStandbyFollowsAndTakesOver() {
    PgCluster primary(PgCluster::Options{.tls = true, .replication = true});
    QVERIFY2(primary.ok(), qPrintable(primary.failure()));
    QVERIFY(primary.createDatabase(QStringLiteral("office")));
    // This row exists before the standby does, while the 2 below is written after it has started.
    // The sum of 3 therefore needs both the initial copy and the changes that follow.
    QVERIFY(primary.execute(QStringLiteral("office"),
                            QStringLiteral("CREATE TABLE t (n int); INSERT INTO t VALUES (1)")));
    const std::unique_ptr<PgCluster> standby = primary.startStandby();
    QVERIFY2(standby->ok(), qPrintable(standby->failure()));
    QVERIFY(standby->port() != primary.port());
    QVERIFY(primary.execute(QStringLiteral("office"), QStringLiteral("INSERT INTO t VALUES (2)")));
    // The standby replays changes some time after the primary commits them, so the sum is polled.
    // value() gives an optional, hence the wrapped expected text.
    QTRY_COMPARE_WITH_TIMEOUT(
        standby->value(QStringLiteral("office"), QStringLiteral("SELECT sum(n) FROM t")),
        std::optional(QStringLiteral("3")), 30'000);
    QVERIFY(
        !standby->execute(QStringLiteral("office"), QStringLiteral("INSERT INTO t VALUES (4)")));
    QVERIFY2(standby->failure().contains(QStringLiteral("read-only")),
             qPrintable(standby->failure()));

    // libpq tries the hosts in the order given and, for read-write, passes over a server that
    // takes no writes. One root file serves for both, so both certificates must come from the same
    // authority.
    const QString both =
        QStringLiteral("postgresql://localhost:%1,localhost:%2/office?user=postgres"
                       "&target_session_attrs=read-write&sslmode=verify-full"
                       "&sslrootcert=%3")
            .arg(primary.port())
            .arg(standby->port())
            .arg(standby->caCertificate());
    QCOMPARE(logIn(both).port, primary.port());
    // Stopped before the promotion, so that there are never two servers taking writes. Row 2 was
    // already seen on the standby, so it cannot be lost here.
    QVERIFY2(primary.stop(), qPrintable(primary.failure()));
    QVERIFY2(standby->promote(), qPrintable(standby->failure()));
    const Login client = logIn(both);
    QVERIFY2(client.ok, qPrintable(client.error));
    QCOMPARE(client.port, standby->port());
    QVERIFY(client.encrypted);
    QVERIFY(standby->execute(QStringLiteral("office"), QStringLiteral("INSERT INTO t VALUES (4)")));
    // 1 + 2 + 4 = 7: both rows of the primary, and the 4 once, since its first insert was refused.
    QCOMPARE(standby->value(QStringLiteral("office"), QStringLiteral("SELECT sum(n) FROM t")),
             QStringLiteral("7"));
}

// Written out instead of a QTest macro because the program has two roles, and the variable must be
// looked at before any test runs. The application object comes first, as applicationFilePath()
// needs it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(abandonVariable))
        return abandonCluster();
    TestPgCluster test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pgcluster.moc"
