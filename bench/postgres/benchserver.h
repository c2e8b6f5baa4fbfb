// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>

namespace testsupport {
class PgCluster;
}

// Where the benchmark's phone books on a server go: a private local server of its own (the
// tests' cluster, with shared buffers for a book of a million entries and written to disk as
// a real server writes), or a database on a running server given by its URI, where the
// benchmark makes and drops phone books of its own. Thrown when it cannot be had.
class BenchServer {
public:
    explicit BenchServer(const QString& uri); // empty: a server of its own
    ~BenchServer();

    // The name of the phone book `phonebook` on it, none standing there by that name now.
    QString book(const QString& phonebook) const;
    QString description() const;

private:
    std::unique_ptr<testsupport::PgCluster> m_cluster;
    QString m_uri; // of the database, without a phone book
};
