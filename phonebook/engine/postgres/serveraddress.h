// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace engine {

// A server phone book's name read into what libpq is given and the phone book's schema.
// The name is a URI ("postgresql://h[:p][,h2[:p2]]/db?phonebook=NAME&...") or a keyword/value
// string ("service=office phonebook=NAME"); `phonebook` is the engine's own and taken out
// before libpq sees the rest. Added unless the name gives them: sslmode=verify-full when any
// host is not local (a service's file says itself how its server is reached, so it is left as
// it is), application_name, connect_timeout. Always added to `options`: a search path of
// pg_catalog alone and bounds on every statement and every wait for a lock.
struct ServerAddress {
    QList<std::pair<QByteArray, QByteArray>> keywords; // libpq's, in order
    QString phonebook;                                 // the schema; "phonebook" by default

    // 3125 for a schema name the engine does not take, 3051 for a name libpq cannot read.
    static ServerAddress parse(const QString& name);

    QByteArray keyword(const char* name) const; // empty when not given
    // "host:port/database" as the user reads it, never with a password.
    QString display() const;
};

} // namespace engine
