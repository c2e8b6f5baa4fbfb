// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace testsupport {

// A PostgreSQL server of the test's own: a cluster made by initdb in a fresh folder under the
// temporary directory, listening on its own Unix socket there and on a free port of 127.0.0.1
// only. Run as root (as CI is), its files belong to the `postgres` system user and the server's
// programs run as that user, since initdb refuses root.
//
// Who may log in: the superuser `postgres` is trusted on the socket and on 127.0.0.1; every other
// role gives its password (scram-sha-256), so a role made WITH PASSWORD can be refused.
//
// Every wait is bounded (30 s at most). A cluster that could not be made has ok() false; a step
// that fails returns false; failure() says why the cluster or the last step failed. The destructor
// stops the server at once and removes the folder; should the test process die first (a crash,
// ctest's timeout), a small watchdog it leaves behind stops the server and removes the folder
// within a second or two.
class PgCluster {
public:
    struct Options {
        // A CA and a server certificate for "localhost" and 127.0.0.1, made for this cluster;
        // ssl=on. caCertificate() names the CA's file.
        bool tls = false;
        // Streaming replication from 127.0.0.1, so that startStandby() works.
        bool replication = false;
    };

    // (Two constructors rather than a default argument: the compiler cannot take `= {}` for a
    // nested struct with member initializers.)
    PgCluster();
    explicit PgCluster(Options options);
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    bool ok() const { return made_; }
    QString failure() const { return failure_; }
    int port() const { return port_; }
    QString socketDirectory() const { return folder_.path(); }

    // postgresql://127.0.0.1:PORT/DATABASE?user=USER[&phonebook=NAME], without a password.
    QString uri(const QString& database, const QString& phonebook = {},
                const QString& user = QStringLiteral("postgres")) const;

    // A database owned by postgres, with pg_trgm made in it.
    bool createDatabase(const QString& name);
    // Runs `sql` (one or more statements) as the superuser in `database`.
    bool execute(const QString& database, const QString& sql);
    // The first column of the first row that `sql` gives, as text (a null string for NULL);
    // nothing when it fails or gives no row.
    std::optional<QString> value(const QString& database, const QString& sql);

    // Stops the server (fast, or immediate as a crash would) and starts it again on the same
    // port, for tests of a server that goes away during a session.
    bool stop(bool immediate = false);
    bool start();

    // A streaming standby of this cluster on its own port, already receiving (needs
    // Options::replication). Its ok() and failure() tell whether it stands.
    std::unique_ptr<PgCluster> startStandby();
    // Makes a standby a primary, and waits until it takes writes.
    bool promote();

    // The CA that signed the server's certificate (Options::tls), as a PEM file.
    QString caCertificate() const;

private:
    PgCluster(Options options, PgCluster* primary);
    bool makeFolder();
    void leaveWatchdog() const;
    bool initialise();
    bool copyFrom(PgCluster& primary);
    bool makeCertificates();
    bool writeSettings() const;
    bool startOnFreePort();
    bool waitUntil(const QString& sql, const QString& expected, const QString& what);
    bool runAsServer(const QString& program, const QStringList& arguments);
    bool fail(const QString& why);
    QString dataDirectory() const;
    QString logTail() const;

    Options options_;
    QTemporaryDir folder_;
    int port_ = 0;
    bool made_ = false;
    bool running_ = false;
    int standbys_ = 0;
    QString failure_;
};

} // namespace testsupport
