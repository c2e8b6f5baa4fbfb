// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "pgcluster.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <QUrl>

#include <libpq-fe.h>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace testsupport {

namespace {

// Every wait; pg_ctl's own (-t 25) is a little inside it, so that pg_ctl reports first.
constexpr int waitMs = 30'000;

// PostgreSQL's server programs refuse to run as root, so under root runAsServer() switches to the
// `postgres` user and makeFolder() hands the folder over first.
bool runningAsRoot() {
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

// initdb, pg_ctl and pg_basebackup of the server's own version.
QString serverProgram(const QString& name) {
    // Worked out once per process, on the first call. pg_config can be present where only the
    // client side is installed, so its directory counts only if initdb is really there; otherwise
    // the fixed path is used.
    static const QString directory = [] {
        QProcess config;
        config.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
        if (config.waitForFinished(waitMs) && config.exitCode() == 0) {
            const QString bin = QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed();
            if (QFileInfo::exists(bin + QStringLiteral("/initdb")))
                return bin;
        }
        return QStringLiteral("/usr/lib/postgresql/15/bin");
    }();
    return directory + u'/' + name;
}

// Port 0 lets the system pick a free one. The probe closes on return, so nothing holds the port
// until the server binds it; startOnFreePort() deals with losing it in between. A result of 0
// means that no port could be had.
int freeLoopbackPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// A value in postgresql.conf, quoted.
QString confText(const QString& value) {
    // A quote inside the value is doubled, as the configuration syntax wants: /tmp/o'x becomes
    // '/tmp/o''x'.
    return u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Owns one libpq connection, open or failed. PQfinish is due in both cases, and copying is deleted
// because two owners would finish the same connection twice.
struct Connection {
    Connection(int port, const QString& database) {
        // Named locals, because the `values` array below holds bare pointers into them until the
        // connect call returns.
        const QByteArray portText = QByteArray::number(port), name = database.toUtf8();
        // Bounded: the connection by connect_timeout, every statement by statement_timeout.
        const char* keys[] = {"host",    "port", "dbname", "user", "connect_timeout",
                              "options", nullptr};
        const char* values[] = {
            "127.0.0.1", portText.constData(),         name.constData(), "postgres",
            "10",        "-c statement_timeout=30000", nullptr};
        // The final 0 keeps libpq from expanding dbname, so a database name containing `=` is
        // taken as a name and not as a connection string.
        pg = PQconnectdbParams(keys, values, 0);
    }
    ~Connection() { PQfinish(pg); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    bool ok() const { return PQstatus(pg) == CONNECTION_OK; }
    QString error() const { return QString::fromUtf8(PQerrorMessage(pg)).trimmed(); }
    PGconn* pg;
};

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// `sql` (one statement or several) on `connection`: its result, or none and why.
Result exec(const Connection& connection, const QByteArray& sql, QString& error) {
    // Several statements in one string run as a single transaction, unless they contain their own
    // transaction commands, and only the last one's result comes back. A null result is covered
    // too: PQresultStatus reports it as a fatal error.
    Result result(PQexec(connection.pg, sql.constData()), &PQclear);
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        error = connection.error();
        result.reset();
    }
    return result;
}

// `sql` run as postgres in `database`.
Result runSql(int port, const QString& database, const QString& sql, QString& error) {
    const Connection connection(port, database);
    if (!connection.ok()) {
        error = connection.error();
        return Result(nullptr, &PQclear);
    }
    return exec(connection, sql.toUtf8(), error);
}

// Three outcomes must be kept apart: nullopt with `error` set when the query failed or gave no
// row, a null QString for an SQL NULL, and otherwise the text of the first column of the first
// row.
std::optional<QString> firstValue(int port, const QString& database, const QString& sql,
                                  QString& error) {
    const Result result = runSql(port, database, sql, error);
    if (!result)
        return std::nullopt;
    if (PQntuples(result.get()) == 0 || PQnfields(result.get()) == 0) {
        error = QStringLiteral("no row from: %1").arg(sql);
        return std::nullopt;
    }
    if (PQgetisnull(result.get(), 0, 0))
        return QString();
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
}

// The arguments of a command line, written as one.
QStringList words(const char* line) {
    // Splits at spaces with no regard for quotes, so an argument that may contain a space has to
    // be added to the list separately, as copyFrom() does with the slot and port.
    return QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

PgCluster::PgCluster() : PgCluster(Options{}, nullptr) {}

PgCluster::PgCluster(Options options) : PgCluster(options, nullptr) {}

// Builds the whole cluster: folder, watchdog, data directory (fresh, or copied from `primary`),
// then the server. A failed step does not throw; it leaves its reason in failure_ and made_ false.
// `primary` is used only during construction and is not kept.
PgCluster::PgCluster(Options options, PgCluster* primary)
    : options_(options), folder_(QDir::tempPath() + QStringLiteral("/zd-pgcluster-XXXXXX")) {
    if (!makeFolder())
        return;
    // Started once the folder is ready but before anything fills it, so a test that dies during
    // initdb or the copy is cleaned up after as well.
    leaveWatchdog();
    if (primary ? copyFrom(*primary) : initialise())
        startOnFreePort();
    // A standby accepts queries before it is necessarily connected to its primary. Waiting for
    // `streaming` means that a standby that was made has begun to follow.
    if (primary && running_)
        waitUntil(QStringLiteral("SELECT status FROM pg_stat_wal_receiver"),
                  QStringLiteral("streaming"), QStringLiteral("the standby did not follow"));
    made_ = failure_.isEmpty();
}

PgCluster::~PgCluster() {
    // An immediate stop skips the shutdown checkpoint, which is no loss for data about to be
    // thrown away. It has to come first, as folder_ is destroyed only after this body.
    if (running_)
        stop(true);
}

// The first failure of a step says most; what fails after it follows from it.
bool PgCluster::fail(const QString& why) {
    if (failure_.isEmpty())
        failure_ = why;
    // False, so that a failing step can end in `return fail(...)`.
    return false;
}

QString PgCluster::dataDirectory() const {
    return folder_.path() + QStringLiteral("/data");
}

QString PgCluster::logTail() const {
    QFile log(folder_.path() + QStringLiteral("/server.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(log.readAll()).trimmed().split(u'\n');
    // The last eight lines: with 10 lines mid() starts at 2, and with fewer than eight qMax keeps
    // the start at 0.
    return lines.mid(qMax(0, lines.size() - 8)).join(u'\n');
}

// The folder belongs to the user the server runs as; as root that is `postgres`, who must be
// able to reach it through its parents.
bool PgCluster::makeFolder() {
    if (!folder_.isValid())
        return fail(QStringLiteral("no temporary folder: %1").arg(folder_.errorString()));
#ifdef Q_OS_UNIX
    if (runningAsRoot()) {
        const passwd* server = getpwnam("postgres");
        if (!server)
            return fail(QStringLiteral("there is no `postgres` user to run the server as"));
        if (::chown(QFile::encodeName(folder_.path()).constData(), server->pw_uid,
                    server->pw_gid) != 0)
            return fail(QStringLiteral("cannot give %1 to postgres").arg(folder_.path()));
        // A trial run of `test -w` as the server's user. It catches a parent folder that user
        // cannot enter, which owning the folder itself does not cure.
        if (!runAsServer(QStringLiteral("test"), {QStringLiteral("-w"), folder_.path()})) {
            // Assigned directly, because runAsServer() has already recorded its own failure and
            // fail() would keep that less helpful text.
            failure_ = QStringLiteral("the postgres user cannot reach %1: a folder above it is "
                                      "closed to others (set TMPDIR elsewhere)")
                           .arg(folder_.path());
            return false;
        }
    }
#endif
    return true;
}

// Outlives a test process that dies without its destructor: once that process is gone, stops
// whatever server the folder holds then (a restart has a new postmaster) and removes the folder.
void PgCluster::leaveWatchdog() const {
#ifdef Q_OS_UNIX
    // `$1` is the test's process id and `$2` the folder. The trap lets the script outlive a Ctrl-C
    // meant for the test, and `kill -0` only asks whether a process exists. The first line of
    // postmaster.pid is the server's process id; QUIT asks for an immediate shutdown, and KILL
    // follows after at most 20 waits of 0.5 s, so 10 s. With no pid file it goes straight to
    // removing the folder.
    static const QString script = QStringLiteral(
        "trap '' HUP INT QUIT TERM\n"
        "while kill -0 \"$1\" 2>/dev/null; do sleep 1; done\n"
        "pid=$(head -n 1 \"$2/data/postmaster.pid\" 2>/dev/null)\n"
        "if [ -n \"$pid\" ] && kill -QUIT \"$pid\" 2>/dev/null; then\n"
        "  n=0; while kill -0 \"$pid\" 2>/dev/null && [ $n -lt 20 ]; do sleep 0.5; n=$((n+1)); "
        "done\n"
        "  kill -KILL \"$pid\" 2>/dev/null\n"
        "fi\n"
        "rm -rf \"$2\"\n");
    QProcess watchdog;
    watchdog.setProgram(QStringLiteral("sh"));
    watchdog.setArguments({QStringLiteral("-c"), script, QStringLiteral("pgcluster-watchdog"),
                           QString::number(QCoreApplication::applicationPid()), folder_.path()});
    // Holding none of the test's output open, or ctest would wait for it.
    watchdog.setStandardInputFile(QProcess::nullDevice());
    watchdog.setStandardOutputFile(QProcess::nullDevice());
    watchdog.setStandardErrorFile(QProcess::nullDevice());
    watchdog.startDetached();
#endif
}

// Runs one program to its end in the cluster's folder, as the server's user. Relative paths such
// as `data`, `server.log` and `ca.key` in the callers' arguments depend on that working directory.
// On failure the program's output, both channels merged, becomes part of the failure text.
bool PgCluster::runAsServer(const QString& program, const QStringList& arguments) {
    QProcess process;
    QStringList line = arguments;
    line.prepend(program);
    if (runningAsRoot())
        line = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"),
                           QStringLiteral("postgres"), QStringLiteral("--")} +
               line;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Variables such as PGDATA, PGHOST or PGPORT from the developer's shell would otherwise steer
    // these programs to another server.
    for (const QString& name : environment.keys())
        if (name.startsWith(QStringLiteral("PG")))
            environment.remove(name);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // start() takes the list by reference, so it sees what is left after takeFirst() has removed
    // the program's name.
    process.start(line.takeFirst(), line);
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished(waitMs);
        return fail(QStringLiteral("%1 did not finish in time").arg(program));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
        return fail(QStringLiteral("%1 failed: %2").arg(QFileInfo(program).fileName(), output));
    }
    return true;
}

bool PgCluster::initialise() {
    if (!runAsServer(serverProgram(QStringLiteral("initdb")),
                     words("-D data -U postgres -A trust --encoding=UTF8 --locale=C.UTF-8 "
                           "--no-sync --no-instructions")))
        return false;
    QFile hba(dataDirectory() + QStringLiteral("/pg_hba.conf"));
    // The server uses the first rule that matches, so the `postgres` lines must stand before the
    // `all` lines: postgres gets in without a password, every other user needs one.
    QByteArray rules = "local all         postgres              trust\n"
                       "local all         all                   scram-sha-256\n"
                       "host  all         postgres 127.0.0.1/32 trust\n"
                       "host  all         all      127.0.0.1/32 scram-sha-256\n";
    // The database word `all` does not cover replication connections, so pg_basebackup and a
    // following standby need this rule.
    if (options_.replication)
        rules += "host  replication postgres 127.0.0.1/32 trust\n";
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) || hba.write(rules) != rules.size())
        return fail(QStringLiteral("cannot write %1").arg(hba.fileName()));
    hba.close();
    // The test's settings live in a file of their own, which a standby's copy rewrites.
    QFile conf(dataDirectory() + QStringLiteral("/postgresql.conf"));
    // Appended at the end because the last setting of a name wins, so test.conf overrides what
    // initdb wrote. The relative name is looked up beside postgresql.conf.
    if (!conf.open(QIODevice::Append) || conf.write("\ninclude = 'test.conf'\n") < 0)
        return fail(QStringLiteral("cannot write %1").arg(conf.fileName()));
    // Comes last, since the server's key and certificate go into the data directory that initdb
    // has just made.
    return !options_.tls || makeCertificates();
}

// Rewrites test.conf from port_ and options_, so port_ must be set first. The server reads the
// file when it starts.
bool PgCluster::writeSettings() const {
    QStringList lines{
        QStringLiteral("listen_addresses = '127.0.0.1'"),
        QStringLiteral("port = %1").arg(port_),
        QStringLiteral("unix_socket_directories = %1").arg(confText(folder_.path())),
        // A test's server need not survive a power cut, and several run side by side.
        QStringLiteral("fsync = off"),
        QStringLiteral("shared_buffers = 32MB"),
        QStringLiteral("max_connections = 60"),
        QStringLiteral("lc_messages = 'C'"),
    };
    // The two settings go together: the server does not start with wal_level minimal while
    // max_wal_senders is above 0.
    if (options_.replication)
        lines << QStringLiteral("wal_level = replica") << QStringLiteral("max_wal_senders = 5");
    else
        lines << QStringLiteral("wal_level = minimal") << QStringLiteral("max_wal_senders = 0");
    if (options_.tls)
        lines << QStringLiteral("ssl = on") << QStringLiteral("ssl_cert_file = 'server.crt'")
              << QStringLiteral("ssl_key_file = 'server.key'");
    QFile conf(dataDirectory() + QStringLiteral("/test.conf"));
    const QByteArray text = lines.join(u'\n').toUtf8() + '\n';
    return conf.open(QIODevice::WriteOnly | QIODevice::Truncate) && conf.write(text) == text.size();
}

bool PgCluster::startOnFreePort() {
    // Another test may take the port between our probe and the server's bind: try another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Each attempt takes a new port and writes it to test.conf before the server starts.
        port_ = freeLoopbackPort();
        if (port_ == 0)
            return fail(QStringLiteral("no free port on 127.0.0.1"));
        if (!writeSettings())
            return fail(QStringLiteral("cannot write the settings in %1").arg(dataDirectory()));
        if (start())
            return true;
        // Only a lost port is worth another attempt. Any other cause would come back, so start()'s
        // own failure stands.
        if (!logTail().contains(QStringLiteral("could not bind")))
            return false;
        // pg_ctl appends to the log, so an old `could not bind` line would make a different
        // failure on the next attempt look like another lost port.
        QFile::remove(folder_.path() + QStringLiteral("/server.log"));
    }
    return fail(QStringLiteral("no port on 127.0.0.1 stayed free"));
}

// `-w` makes pg_ctl wait until the server accepts connections, so queries may follow at once. `-l`
// sends the server's output to server.log, whose tail is added to the failure text because pg_ctl
// itself says little about the cause.
bool PgCluster::start() {
    failure_.clear();
    if (!runAsServer(serverProgram(QStringLiteral("pg_ctl")),
                     words("-D data -l server.log -w -t 25 start"))) {
        failure_ += u'\n' + logTail();
        return false;
    }
    running_ = true;
    return true;
}

// `fast` disconnects clients and shuts down in order; `immediate` quits at once and leaves crash
// recovery to the next start.
bool PgCluster::stop(bool immediate) {
    failure_.clear();
    const bool stopped = runAsServer(
        serverProgram(QStringLiteral("pg_ctl")),
        words(immediate ? "-D data -m immediate -w -t 25 stop" : "-D data -m fast -w -t 25 stop"));
    // A failed stop leaves running_ true, so the destructor tries again.
    running_ = !stopped;
    return stopped;
}

QString PgCluster::uri(const QString& database, const QString& phonebook,
                       const QString& user) const {
    // Both texts go into one arg() call because percent-encoding can produce something that looks
    // like a place marker. A database `a:b` is encoded as a%3Ab, and a separate arg() for the user
    // would also replace the %3 inside it.
    QString text = QStringLiteral("postgresql://127.0.0.1:%1/%2?user=%3")
                       .arg(port_)
                       .arg(QString::fromLatin1(QUrl::toPercentEncoding(database)),
                            QString::fromLatin1(QUrl::toPercentEncoding(user)));
    if (!phonebook.isEmpty())
        text +=
            QStringLiteral("&phonebook=") + QString::fromLatin1(QUrl::toPercentEncoding(phonebook));
    return text;
}

bool PgCluster::execute(const QString& database, const QString& sql) {
    failure_.clear();
    QString error;
    // A statement that returns no rows still gives a non-null result, so only a real failure
    // reaches fail().
    return runSql(port_, database, sql, error) || fail(error);
}

std::optional<QString> PgCluster::value(const QString& database, const QString& sql) {
    failure_.clear();
    QString error;
    const auto found = firstValue(port_, database, sql, error);
    if (!found)
        fail(error);
    return found;
}

bool PgCluster::createDatabase(const QString& name) {
    failure_.clear();
    // CREATE DATABASE has to be sent from some existing database, and initdb always makes
    // `postgres`.
    const Connection connection(port_, QStringLiteral("postgres"));
    if (!connection.ok())
        return fail(connection.error());
    const QByteArray utf8 = name.toUtf8();
    // The result comes with its surrounding quotes and with inner ones doubled, so a name with
    // capitals, spaces or quotes is kept exactly. libpq allocated it, hence PQfreemem.
    char* quoted = PQescapeIdentifier(connection.pg, utf8.constData(), utf8.size());
    if (!quoted)
        return fail(connection.error());
    const QByteArray sql = QByteArrayLiteral("CREATE DATABASE ") + quoted;
    PQfreemem(quoted);
    QString error;
    if (!exec(connection, sql, error))
        return fail(error);
    // An extension belongs to one database, so this needs a second connection, made to the new
    // one.
    return execute(name, QStringLiteral("CREATE EXTENSION pg_trgm"));
}

// The certificates of a server that a client can verify, both by name and by address.
bool PgCluster::makeCertificates() {
    QFile extensions(folder_.path() + QStringLiteral("/server.ext"));
    const QByteArray names = "subjectAltName=DNS:localhost,IP:127.0.0.1\n"
                             "extendedKeyUsage=serverAuth\n";
    if (!extensions.open(QIODevice::WriteOnly) || extensions.write(names) != names.size())
        return fail(QStringLiteral("cannot write %1").arg(extensions.fileName()));
    // Closing flushes the text to disk before openssl, a separate process, reads it.
    extensions.close();
    const QString openssl = QStringLiteral("openssl");
    // Three steps, each needing the files of the one before: a self-signed CA, a key and request
    // for the server, and the server's certificate signed by that CA. `-nodes` leaves the keys
    // without a passphrase, which a server starting unattended could not be given. Running as the
    // server's user makes that user the owner of server.key, as the server requires.
    return runAsServer(openssl, words("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                                      "-nodes -keyout ca.key -out ca.crt -days 2 "
                                      "-subj /CN=Test-cluster-CA")) &&
           runAsServer(openssl, words("req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                                      "-nodes -keyout data/server.key -out server.csr "
                                      "-subj /CN=localhost")) &&
           runAsServer(openssl, words("x509 -req -in server.csr -CA ca.crt -CAkey ca.key "
                                      "-CAcreateserial -out data/server.crt -days 2 "
                                      "-extfile server.ext"));
}

// A base backup of the primary that follows it through its own replication slot, so the
// primary keeps every change until the standby has it.
bool PgCluster::copyFrom(PgCluster& primary) {
    if (!primary.options_.replication)
        return fail(QStringLiteral("the primary was made without Options::replication"));
    if (!primary.running_)
        return fail(QStringLiteral("the primary is not running"));
    // The counter gives each standby a slot name of its own, standby_1, then standby_2, since `-C`
    // fails if the slot already exists.
    const QString slot = QStringLiteral("standby_%1").arg(++primary.standbys_);
    // `-R` writes the settings that make the copy a standby of this primary, and `-c fast` asks
    // for the checkpoint at once instead of a slow one. The copied test.conf still names the
    // primary's port until startOnFreePort() rewrites it.
    if (!runAsServer(serverProgram(QStringLiteral("pg_basebackup")),
                     words("-h 127.0.0.1 -U postgres -D data -R -X stream -c fast -C --no-sync") +
                         QStringList{QStringLiteral("-p"), QString::number(primary.port_),
                                     QStringLiteral("-S"), slot}))
        return false;
    // The backup brings the server's key and certificate along inside `data`, but ca.crt lies
    // beside that directory and has to be copied separately.
    if (options_.tls && !QFile::copy(primary.caCertificate(), caCertificate()))
        return fail(QStringLiteral("cannot copy %1").arg(primary.caCertificate()));
    return true;
}

bool PgCluster::waitUntil(const QString& sql, const QString& expected, const QString& what) {
    const QDeadlineTimer deadline(waitMs);
    QString error;
    while (!deadline.hasExpired()) {
        // A failed query or a missing row gives nullopt, which equals no text, so it counts as not
        // yet and the loop goes on.
        if (firstValue(port_, QStringLiteral("postgres"), sql, error) == expected)
            return true;
        QThread::msleep(50);
    }
    return fail(QStringLiteral("%1 within %2 s: %3").arg(what).arg(waitMs / 1000).arg(error));
}

std::unique_ptr<PgCluster> PgCluster::startStandby() {
    // The standby gets the primary's options, so settings such as max_connections match; a standby
    // does not start with a lower value than its primary's. An object comes back even if a step
    // failed.
    return std::unique_ptr<PgCluster>(new PgCluster(options_, this));
}

// After pg_ctl returns, the server itself is asked until it reports `f`, the text form of false,
// meaning that recovery is over and it takes writes.
bool PgCluster::promote() {
    failure_.clear();
    return runAsServer(serverProgram(QStringLiteral("pg_ctl")),
                       words("-D data -w -t 25 promote")) &&
           waitUntil(QStringLiteral("SELECT pg_is_in_recovery()"), QStringLiteral("f"),
                     QStringLiteral("the standby took no writes"));
}

QString PgCluster::caCertificate() const {
    return folder_.path() + QStringLiteral("/ca.crt");
}

} // namespace testsupport
