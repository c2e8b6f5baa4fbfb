// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace engine {

// Who gives a password when a server asks for one that neither the name nor libpq's password
// and service files gave. The program asks the user (and the desktop's keyring); the engine
// itself never keeps one. Called on the thread that opens the phone book.
class ServerPasswords {
public:
    virtual ~ServerPasswords() = default;
    // `server` names the server as the user reads it ("host:port/database"); `refused` says
    // the password given last for it was wrong. Nothing when the user declines.
    virtual std::optional<QString> password(const QString& server, const QString& user,
                                            bool refused) = 0;
    // The server took the password given for `server` and `user`.
    virtual void accepted(const QString& server, const QString& user, const QString& password) = 0;
};

// Not owned; nullptr (as at start) when no one is asked and a server that wants a password
// is refused with the server's own reason.
void setServerPasswords(ServerPasswords* passwords);

} // namespace engine
