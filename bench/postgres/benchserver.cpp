// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "benchserver.h"

#include "pgcluster.h"

#include "engine/database.h"
#include "phonebook/bookname.h"

#include <QUrl>
#include <QUrlQuery>
#include <stdexcept>

namespace {

// Gives the benchmark a PostgreSQL database to work in: the one the caller's URI names, or, when
// the URI is empty, one made on a cluster this object owns while it lives. Either way m_uri ends
// up naming the database, and book() builds phone book names from it.
const QString database = QStringLiteral("bench");

} // namespace

BenchServer::BenchServer(const QString& uri) : m_uri(uri) {
    if (!m_uri.isEmpty())
        return;
    m_cluster = std::make_unique<testsupport::PgCluster>(
        testsupport::PgCluster::Options{.sharedBuffersMB = 512, .durable = true});
    if (!m_cluster->ok() || !m_cluster->createDatabase(database))
        throw std::runtime_error(
            qPrintable(QStringLiteral("no server of its own: %1").arg(m_cluster->failure())));
    m_uri = m_cluster->uri(database);
}

// Defined here because destroying m_cluster needs the full PgCluster type, which the header only
// declares.
BenchServer::~BenchServer() = default;

QString BenchServer::book(const QString& phonebook) const {
    QUrl url(m_uri);
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("phonebook"));
    query.addQueryItem(QStringLiteral("phonebook"), phonebook);
    url.setQuery(query);
    const QString name = url.toString();
    // Runs on each call, so asking again for a name discards what was stored under it.
    engine::Database::dropPhoneBook(name);
    return name;
}

QString BenchServer::description() const {
    return m_cluster ? QStringLiteral("its own on 127.0.0.1 (PostgreSQL 15, shared_buffers 512MB, "
                                      "fsync on)")
                     : phonebook::withoutPassword(m_uri);
}
