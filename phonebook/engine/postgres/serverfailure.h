// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// What the server said about a failed statement or connection.
struct ServerFault {
    QByteArray sqlstate; // empty when the client failed before the server answered
    QString message;     // the server's own words
    QString table;
    QString column;
    QString constraint;
};

// The engine's number for a server's failure: the one table from SQLSTATE (and, for a failed
// CHECK, the engine's constraint names zd_size_<field> and zd_zero_<field>) to Err.
int engineNumber(const QByteArray& sqlstate, const QString& constraint = {});

// Throws the fault as EngineError with that number and plain words about `subject` (the book
// as the user reads it).
[[noreturn]] void failServer(const ServerFault& fault, const QString& subject);

// A server's text cannot hold U+0000 (libpq would cut the value there): such a value is the
// user's to change, refused before it is sent.
QByteArray serverText(const QString& text);

} // namespace engine
