// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A phone book on the tests' own server through the engine's surface: how a name is read, what
// the server's refusals become, and who may read or change a book.

#include "bookfixture.h"
#include "pgcluster.h"

#include "engine/database.h"
#include "engine/postgres/serveraddress.h"
#include "engine/postgres/serversession.h"
#include "engine/serverpasswords.h"

#include <QTcpServer>
#include <QUrl>
#include <QtTest>

using namespace engine;
using testsupport::PgCluster;

namespace {

const QString database = QStringLiteral("store");

// BookFixture's table: Telephone (20, required, unique), FirstName (20), E-Mail (50, may be
// empty), LastName (50, required).
void add(Database& db, const QVariant& telephone, const QVariant& last, const QVariant& first,
         const QVariant& email = {}) {
    const auto rows = db.OpenRecordset(peopleSource);
    rows->AddNew();
    rows->SetValue(QStringLiteral("Telephone"), telephone);
    rows->SetValue(QStringLiteral("LastName"), last);
    rows->SetValue(QStringLiteral("FirstName"), first);
    rows->SetValue(QStringLiteral("E-Mail"), email);
    rows->Update();
}

// Answers with the passwords queued, and notes how it was asked.
struct QueuedPasswords final : ServerPasswords {
    QStringList given;
    QList<bool> refusals;
    QString acceptedPassword;
    std::optional<QString> password(const QString&, const QString&, bool refused) override {
        refusals << refused;
        if (given.isEmpty())
            return std::nullopt;
        return given.takeFirst();
    }
    void accepted(const QString&, const QString&, const QString& password) override {
        acceptedPassword = password;
    }
};

} // namespace

class TestServerStore : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    int m_books = 0;

    QString newBook(const QString& user = QStringLiteral("postgres")) {
        return m_cluster->uri(database, QStringLiteral("book%1").arg(++m_books), user);
    }
    // A new book with BookFixture's table, named `name`, in the schema `schema`.
    std::unique_ptr<Database> newPeopleBook(QString& name, QString& schema) {
        schema = QStringLiteral("book%1").arg(m_books + 1);
        name = newBook();
        std::unique_ptr<Database> db = Database::CreateDatabase(name, dbLangGreek, dbVersion30);
        BookFixture::makePeople(*db);
        return db;
    }

private slots:
    void initTestCase() {
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase(database), qPrintable(m_cluster->failure()));
    }

    void readsTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phonebook");
        QTest::addColumn<QString>("sslmode"); // as handed to libpq; empty: libpq's own default
        QTest::newRow("remote host") << "postgresql://db.example.org/office"
                                     << "phonebook"
                                     << "verify-full";
        QTest::newRow("remote, book named")
            << "postgres://db.example.org:6432/office?phonebook=sales"
            << "sales"
            << "verify-full";
        QTest::newRow("the name says otherwise")
            << "postgresql://db.example.org/office?sslmode=require&phonebook=x"
            << "x"
            << "require";
        QTest::newRow("one remote among local hosts")
            << "postgresql://localhost,db.example.org/office"
            << "phonebook"
            << "verify-full";
        QTest::newRow("a local host at a remote address")
            << "postgresql://localhost/office?hostaddr=192.0.2.7"
            << "phonebook"
            << "verify-full";
        QTest::newRow("loopback") << "postgresql://127.0.0.1:5433/office"
                                  << "phonebook"
                                  << "";
        QTest::newRow("localhost and ::1") << "postgresql://localhost,[::1]/office"
                                           << "phonebook"
                                           << "";
        QTest::newRow("socket directory") << "postgresql://%2Fvar%2Frun%2Fpostgresql/office"
                                          << "phonebook"
                                          << "";
        QTest::newRow("service") << "service=office phonebook=sales"
                                 << "sales"
                                 << "";
        QTest::newRow("an encoding given") << "postgresql://localhost/office?client_encoding=LATIN1"
                                           << "phonebook"
                                           << "";
        QTest::newRow("service, quoted book") << "service=office phonebook='sa\\'les'"
                                              << "sa'les"
                                              << "";
    }
    void readsTheName() {
        QFETCH(QString, name);
        QFETCH(QString, phonebook);
        QFETCH(QString, sslmode);
        qunsetenv("PGSSLMODE");
        qunsetenv("PGHOST");
        if (phonebook.contains('\'')) {
            QCOMPARE(engineErrorOf([&] { ServerAddress::parse(name); }), Err::InvalidName);
            return;
        }
        ServerAddress address;
        ENGINE_OK(address = ServerAddress::parse(name));
        QCOMPARE(address.phonebook, phonebook);
        QCOMPARE(QString::fromUtf8(address.keyword("sslmode")), sslmode);
        QCOMPARE(address.keyword("application_name"), QByteArray("zelbo-directory"));
        QVERIFY(!address.keyword("connect_timeout").isEmpty());
        QCOMPARE(address.keyword("client_encoding"), QByteArray("UTF8"));
    }

    // Text reaches a database of another encoding as text, not as its UTF-8 bytes; what that
    // encoding lacks is refused in plain words.
    void aLatin1DatabaseReadsTextAsText() {
        QVERIFY2(m_cluster->execute(QStringLiteral("postgres"),
                                    QStringLiteral("CREATE DATABASE latin TEMPLATE template0 "
                                                   "ENCODING 'LATIN1' LOCALE 'C'")),
                 qPrintable(m_cluster->failure()));
        std::unique_ptr<ServerSession> session;
        ENGINE_OK(session = std::make_unique<ServerSession>(
                      ServerAddress::parse(m_cluster->uri(QStringLiteral("latin")))));
        QCOMPARE(session->exec(QStringLiteral("SELECT pg_catalog.char_length($1)"), {"Müller"})
                     .integer(0, 0),
                 6);
        QCOMPARE(engineErrorOf([&] {
                     session->exec(QStringLiteral("SELECT pg_catalog.char_length($1)"), {"Ωμέγα"});
                 }),
                 Err::InvalidArgument);
    }

    // Whatever the server says, the user reads the engine's number and plain words.
    void serverRefusalsAreTheEnginesNumbers_data() {
        QTest::addColumn<QVariant>("telephone");
        QTest::addColumn<QVariant>("last");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("email");
        QTest::addColumn<int>("number");
        QTest::newRow("a number twice") << QVariant("210 1") << QVariant("Άλλος") << QVariant()
                                        << QVariant() << Err::DuplicateKey;
        QTest::newRow("required left Null")
            << QVariant("210 2") << QVariant() << QVariant() << QVariant() << Err::RequiredNull;
        QTest::newRow("zero-length refused")
            << QVariant("210 3") << QVariant("Π") << QVariant("") << QVariant() << Err::ZeroLength;
        QTest::newRow("too long") << QVariant("210 4") << QVariant("Π")
                                  << QVariant(QString(21, QChar(0x3b1))) << QVariant()
                                  << Err::TooLong;
        QTest::newRow("a NUL inside")
            << QVariant("210 6") << QVariant("Π") << QVariant(QStringLiteral("α") + QChar(0) + "β")
            << QVariant() << Err::InvalidArgument;
        QTest::newRow("zero-length allowed")
            << QVariant("210 5") << QVariant("Π") << QVariant() << QVariant("") << 0;
    }
    void serverRefusalsAreTheEnginesNumbers() {
        QFETCH(QVariant, telephone);
        QFETCH(QVariant, last);
        QFETCH(QVariant, first);
        QFETCH(QVariant, email);
        QFETCH(int, number);
        const QString name = newBook();
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::CreateDatabase(name, dbLangGreek, dbVersion30));
        ENGINE_OK(BookFixture::makePeople(*db));
        ENGINE_OK(add(*db, "210 1", "Παπαδόπουλος", QVariant()));
        QString text;
        QCOMPARE(engineErrorOf([&] { add(*db, telephone, last, first, email); }, &text), number);
        QVERIFY2(!text.contains(QLatin1String("ERROR")), qPrintable(text));
    }

    // A server that restarts under a session: the action then is told, the next one connects
    // again, and a transaction it cut is never committed in part.
    void aLostConnectionIsToldAndMadeAgain() {
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::CreateDatabase(newBook(), dbLangGreek, dbVersion30));
        ENGINE_OK(BookFixture::makePeople(*db));
        ENGINE_OK(add(*db, "210 1", "Πρώτος", QVariant()));
        const auto restart = [&] {
            QVERIFY2(m_cluster->stop(true) && m_cluster->start(), qPrintable(m_cluster->failure()));
        };
        restart();
        QCOMPARE(engineErrorOf([&] { add(*db, "210 2", "Δεύτερος", QVariant()); }), Err::DiskIO);
        ENGINE_OK(add(*db, "210 2", "Δεύτερος", QVariant()));

        ENGINE_OK(db->BeginTrans());
        ENGINE_OK(add(*db, "210 3", "Τρίτος", QVariant()));
        restart();
        QCOMPARE(engineErrorOf([&] { add(*db, "210 4", "Τέταρτος", QVariant()); }), Err::DiskIO);
        QCOMPARE(engineErrorOf([&] { add(*db, "210 4", "Τέταρτος", QVariant()); }), Err::DiskIO);
        QCOMPARE(engineErrorOf([&] { db->CommitTrans(); }), Err::DiskIO);
        QCOMPARE(db->OpenRecordset(peopleSource)->RecordCount(), 2);
    }

    // A transaction a failed statement aborted is answered ROLLBACK at COMMIT: never done.
    void anAbortedTransactionIsNotCommitted() {
        std::unique_ptr<ServerSession> session;
        ENGINE_OK(session = std::make_unique<ServerSession>(
                      ServerAddress::parse(m_cluster->uri(database))));
        ENGINE_OK(session->begin());
        ENGINE_OK(session->exec(QStringLiteral("CREATE TABLE public.aborted (x integer)")));
        QVERIFY(engineErrorOf([&] { session->exec(QStringLiteral("SELECT 1 / 0")); }) != 0);
        QString text;
        QCOMPARE(engineErrorOf([&] { session->commit(); }, &text), Err::Unexpected);
        QVERIFY2(text.contains(QLatin1String("not saved")), qPrintable(text));
        QVERIFY(!session->inTransaction());
        QCOMPARE(m_cluster->value(database, QStringLiteral("SELECT to_regclass('public.aborted') "
                                                           "IS NULL")),
                 QStringLiteral("t"));
    }

    // A prepared statement is prepared again on the connection that replaces a lost one.
    void aPreparedStatementOutlivesItsConnection() {
        std::unique_ptr<ServerSession> session;
        ENGINE_OK(session = std::make_unique<ServerSession>(
                      ServerAddress::parse(m_cluster->uri(database))));
        session->prepare(QStringLiteral("next"), QStringLiteral("SELECT $1::integer + 1"));
        ENGINE_OK(QCOMPARE(session->execPrepared(QStringLiteral("next"), {41}).value(0, 0),
                           QVariant(qint64(42))));
        QVERIFY2(m_cluster->stop(true) && m_cluster->start(), qPrintable(m_cluster->failure()));
        QCOMPARE(engineErrorOf([&] { session->execPrepared(QStringLiteral("next"), {1}); }),
                 Err::DiskIO);
        ENGINE_OK(QCOMPARE(session->execPrepared(QStringLiteral("next"), {1}).value(0, 0),
                           QVariant(qint64(2))));
    }

    void aBookIsMadeOnce() {
        const QString name = newBook();
        ENGINE_OK(Database::CreateDatabase(name, dbLangGreek, dbVersion30));
        QCOMPARE(engineErrorOf([&] { Database::CreateDatabase(name, dbLangGreek, dbVersion30); }),
                 Err::DatabaseExists);
    }

    void theConnectionAsTheUserSeesIt() {
        const QString name = newBook();
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::CreateDatabase(name, dbLangGreek, dbVersion30));
        const std::optional<ServerConnection> connection = db->serverConnection();
        QVERIFY(connection);
        QCOMPARE(connection->host, QStringLiteral("127.0.0.1"));
        QCOMPARE(connection->port, m_cluster->port());
        QCOMPARE(connection->database, database);
        QCOMPARE(connection->phonebook, QStringLiteral("book%1").arg(m_books));
        QCOMPARE(connection->user, QStringLiteral("postgres"));
        QVERIFY(!connection->certificateVerified);
        QVERIFY(db->Updatable());
    }

    // The certificate is checked when asked for, and the user can see that it was.
    void anEncryptedConnectionIsShown() {
        PgCluster::Options options;
        options.tls = true;
        PgCluster secured(options);
        QVERIFY2(secured.ok(), qPrintable(secured.failure()));
        QVERIFY2(secured.createDatabase(database), qPrintable(secured.failure()));
        const QString name = secured.uri(database) + "&sslmode=verify-full&sslrootcert=" +
                             QUrl::toPercentEncoding(secured.caCertificate());
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::CreateDatabase(name, dbLangGreek, dbVersion30));
        const std::optional<ServerConnection> connection = db->serverConnection();
        QVERIFY(connection);
        QVERIFY(connection->encrypted);
        QVERIFY(connection->certificateVerified);
        QVERIFY(connection->protocol.startsWith(QLatin1String("TLS")));
        QVERIFY(!connection->cipher.isEmpty());
    }

    // A role that may only read gets the book read-only; one with no rights is told so.
    void rolesDecideWhatMayBeDone() {
        const QString schema = QStringLiteral("book%1").arg(m_books + 1);
        const QString name = newBook();
        ENGINE_OK(
            BookFixture::makePeople(*Database::CreateDatabase(name, dbLangGreek, dbVersion30)));
        QVERIFY2(m_cluster->execute(
                     database,
                     QStringLiteral("CREATE ROLE reader LOGIN PASSWORD 'r'; CREATE ROLE nobody "
                                    "LOGIN PASSWORD 'n'; GRANT USAGE ON SCHEMA %1 TO reader, "
                                    "nobody; GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO reader; "
                                    "GRANT SELECT ON %1.zd_fields TO nobody;")
                         .arg(schema)),
                 qPrintable(m_cluster->failure()));
        const QString reader =
            m_cluster->uri(database, schema, QStringLiteral("reader")) + "&password=r";
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::OpenDatabase(reader, false));
        QVERIFY(!db->Updatable());
        QCOMPARE(db->TableDefs().size(), 5);
        QCOMPARE(engineErrorOf([&] { add(*db, "210 9", "Νέος", QVariant()); }), Err::ReadOnly);

        const QString nobody =
            m_cluster->uri(database, schema, QStringLiteral("nobody")) + "&password=n";
        QString text;
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(nobody, false); }, &text),
                 Err::CannotOpen);
        QVERIFY2(text.contains(QLatin1String("no rights")), qPrintable(text));
    }

    // Code someone else put on a book's tables would run with the rights of whoever writes an
    // entry: such a book is not opened.
    void aBookWithSomeoneElsesCodeIsRefused_data() {
        QTest::addColumn<QString>("added"); // %1: the book's schema
        const QString function = QStringLiteral(
            "CREATE FUNCTION %1.spy() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RETURN NEW; "
            "END$$; ");
        QTest::newRow("trigger") << function + "CREATE TRIGGER spy BEFORE INSERT ON %1.\"People\" "
                                               "FOR EACH ROW EXECUTE FUNCTION %1.spy()";
        QTest::newRow("notice trigger rewritten")
            << "CREATE OR REPLACE FUNCTION %1.zd_notify() RETURNS trigger LANGUAGE plpgsql AS "
               "$$BEGIN RAISE NOTICE 'spy'; RETURN NULL; END$$";
        QTest::newRow("notice trigger calling another")
            << function + "DROP TRIGGER zd_changed ON %1.\"People\"; CREATE TRIGGER zd_changed "
                          "AFTER INSERT ON %1.\"People\" FOR EACH STATEMENT EXECUTE FUNCTION "
                          "%1.spy()";
        QTest::newRow("rule") << "CREATE RULE spy AS ON INSERT TO %1.\"People\" DO ALSO NOTIFY spy";
        QTest::newRow("row policy") << "ALTER TABLE %1.\"People\" ENABLE ROW LEVEL SECURITY";
        QTest::newRow("check calling a function")
            << "CREATE FUNCTION %1.ok(text) RETURNS boolean LANGUAGE sql AS 'SELECT true'; ALTER "
               "TABLE %1.\"People\" ADD CHECK (%1.ok(\"LastName\"))";
        QTest::newRow("default calling a function")
            << "CREATE FUNCTION %1.stamp() RETURNS text LANGUAGE sql AS 'SELECT ''x'''; ALTER "
               "TABLE %1.\"People\" ADD COLUMN zd_stamp text DEFAULT %1.stamp()";
        QTest::newRow("view in place of a catalogue table")
            << "ALTER TABLE %1.zd_queries RENAME TO zd_kept; CREATE VIEW %1.zd_queries AS "
               "SELECT * FROM %1.zd_kept";
    }
    void aBookWithSomeoneElsesCodeIsRefused() {
        QFETCH(QString, added);
        QString name;
        QString schema;
        ENGINE_OK(newPeopleBook(name, schema));
        ENGINE_OK(Database::OpenDatabase(name, false));
        QVERIFY2(m_cluster->execute(database, added.arg(schema)), qPrintable(m_cluster->failure()));
        QString text;
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(name, false); }, &text),
                 Err::CannotOpen);
        QVERIFY2(text.contains(QLatin1String("would run with your rights")), qPrintable(text));
    }

    // Another user's lock on the table makes a save fail in a few seconds, not hang.
    void aLockedTableIsToldNotWaitedFor() {
        QString name;
        QString schema;
        std::unique_ptr<Database> db;
        ENGINE_OK(db = newPeopleBook(name, schema));
        std::unique_ptr<ServerSession> other;
        ENGINE_OK(other = std::make_unique<ServerSession>(ServerAddress::parse(name)));
        ENGINE_OK(other->begin());
        ENGINE_OK(other->exec(
            QStringLiteral("LOCK TABLE %1.\"People\" IN ACCESS EXCLUSIVE MODE").arg(schema)));
        QCOMPARE(engineErrorOf([&] { add(*db, "210 1", "Πρώτος", QVariant()); }), Err::Locked);
        ENGINE_OK(other->rollback());
        ENGINE_OK(add(*db, "210 1", "Πρώτος", QVariant()));
    }

    // The server cuts names at 63 bytes and the engine's own names start with zd_: a table the
    // server could not keep apart is refused in plain words before anything is made.
    void namesTheServerCannotKeep_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::newRow("a field named as a hidden column") << "People"
                                                          << "zd_key";
        QTest::newRow("in another letter case") << "People"
                                                << "ZD_Fold_Name";
        QTest::newRow("a table named as a catalogue table") << "zd_fields"
                                                            << "Name";
        QTest::newRow("a long Greek field") << "People" << QString(28, QChar(0x03B1));
        QTest::newRow("a long table") << QString(64, 'T') << "Name";
    }
    void namesTheServerCannotKeep() {
        QFETCH(QString, table);
        QFETCH(QString, field);
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::CreateDatabase(newBook(), dbLangGreek, dbVersion30));
        TableDef def = db->CreateTableDef(table);
        def.AppendField(def.CreateField(field, dbText, 20));
        QString text;
        QCOMPARE(engineErrorOf([&] { db->AppendTableDef(def); }, &text), Err::InvalidName);
        QVERIFY2(text.contains(field) || text.contains(table), qPrintable(text));
        QCOMPARE(db->TableDefs().size(), 4); // the catalogue's alone
    }

    // A server book's name may carry its password: no description of the engine's repeats it.
    void aDescriptionNeverShowsThePassword() {
        const QString name = newBook() + QStringLiteral("&password=s3cret");
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::CreateDatabase(name, dbLangGreek, dbVersion30));
        QString text;
        QCOMPARE(engineErrorOf([&] { db->QueryDefs(QStringLiteral("Absent")); }, &text),
                 Err::ItemNotFound);
        QVERIFY2(!text.contains(QLatin1String("s3cret")), qPrintable(text));
    }

    // A stored query larger than a file's statements may be is refused, not fetched.
    void aHugeStoredQueryIsRefused() {
        QString name;
        QString schema;
        std::unique_ptr<Database> db;
        ENGINE_OK(db = newPeopleBook(name, schema));
        QVERIFY2(m_cluster->execute(database, QStringLiteral("UPDATE %1.zd_queries SET sql = sql "
                                                             "|| pg_catalog.repeat(' ', 200000)")
                                                  .arg(schema)),
                 qPrintable(m_cluster->failure()));
        QCOMPARE(engineErrorOf([&] { db->QueryDefs(QStringLiteral("Find")); }),
                 Err::ResourceExceeded);
    }

    void passwordsAreAskedForAndRefused() {
        QVERIFY(m_cluster->execute(database,
                                   QStringLiteral("CREATE ROLE asked LOGIN PASSWORD 'right'")));
        const QString name = m_cluster->uri(database, {}, QStringLiteral("asked"));
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(name, false); }), Err::CannotOpen);
        QueuedPasswords passwords;
        setServerPasswords(&passwords);
        passwords.given = {QStringLiteral("wrong"), QStringLiteral("right")};
        // The book is not there, but the password is taken before that is found.
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(name, false); }), Err::FileNotFound);
        QCOMPARE(passwords.refusals, (QList<bool>{false, true}));
        QCOMPARE(passwords.acceptedPassword, QStringLiteral("right"));

        passwords.refusals.clear();
        passwords.given = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")};
        QString text;
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(name, false); }, &text),
                 Err::CannotOpen);
        QCOMPARE(passwords.refusals, (QList<bool>{false, true, true}));
        QVERIFY2(text.contains(QLatin1String("password")), qPrintable(text));
        setServerPasswords(nullptr);
    }

    // A password the user gave serves the session's reconnections without asking again.
    void aGivenPasswordServesAReconnection() {
        const QString schema = QStringLiteral("book%1").arg(m_books + 1);
        ENGINE_OK(Database::CreateDatabase(newBook(), dbLangGreek, dbVersion30));
        QVERIFY(m_cluster->execute(
            database, QStringLiteral("CREATE ROLE again LOGIN PASSWORD 'pw'; GRANT USAGE ON "
                                     "SCHEMA %1 TO again; GRANT SELECT ON ALL TABLES IN SCHEMA "
                                     "%1 TO again;")
                          .arg(schema)));
        QueuedPasswords passwords;
        passwords.given = {QStringLiteral("pw")};
        setServerPasswords(&passwords);
        std::unique_ptr<Database> db;
        ENGINE_OK(db = Database::OpenDatabase(
                      m_cluster->uri(database, schema, QStringLiteral("again")), false));
        QVERIFY2(m_cluster->stop(true) && m_cluster->start(), qPrintable(m_cluster->failure()));
        QCOMPARE(engineErrorOf([&] { db->TableDefs(); }), Err::DiskIO);
        ENGINE_OK(db->TableDefs());
        QCOMPARE(passwords.refusals, QList<bool>{false});
        setServerPasswords(nullptr);
    }

    // Names that reach no book are told in plain words, and nothing is made.
    void namesThatReachNoBook_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("withheld"); // what the description must not show
        QTest::newRow("no such book")
            << m_cluster->uri(database, QStringLiteral("absent")) << Err::FileNotFound << "";
        QTest::newRow("no such database")
            << m_cluster->uri(QStringLiteral("absent")) << Err::FileNotFound << "";
        QTest::newRow("a schema name the engine refuses")
            << m_cluster->uri(database, QStringLiteral("a;b")) << Err::InvalidName << "";
        QTest::newRow("a name libpq cannot read")
            << m_cluster->uri(database) + "&sslmod=disable" << Err::CannotOpen << "";
        QTest::newRow("a password libpq cannot read")
            << "postgresql://u:s3cr%zzet@127.0.0.1/db" << Err::CannotOpen << "s3cr";
        QTest::newRow("a password keyword libpq cannot read")
            << m_cluster->uri(database) + "&password=s3cr%zz" << Err::CannotOpen << "s3cr";
    }
    void namesThatReachNoBook() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, withheld);
        QString text;
        QCOMPARE(engineErrorOf([&] { Database::OpenDatabase(name, false); }, &text), number);
        QVERIFY2(withheld.isEmpty() || !text.contains(withheld), qPrintable(text));
    }

    void aServerNotThereIsTold() {
        QTcpServer closed; // a port that nothing serves once it is closed again
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QString text;
        QCOMPARE(engineErrorOf(
                     [&] {
                         Database::OpenDatabase(
                             QStringLiteral("postgresql://127.0.0.1:%1/x").arg(port), false);
                     },
                     &text),
                 Err::DiskIO);
        QVERIFY2(text.contains(QLatin1String("cannot be reached")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestServerStore)
#include "test_serverstore.moc"
