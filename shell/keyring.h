// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>
#include <optional>

// Where the desktop keeps secrets for the user: a server's password, per server and user.
// Every call says whether the keyring could be reached at all; a desktop without one (no
// secret service, another system) is no fault, only a keyring that is not there.
class Keyring {
public:
    struct Lookup {
        bool reached = false;
        std::optional<QString> password;
    };

    virtual ~Keyring() = default;
    virtual Lookup lookup(const QString& server, const QString& user) = 0;
    // False when the keyring could not be reached or refused to keep it.
    virtual bool store(const QString& server, const QString& user, const QString& password) = 0;
    virtual void forget(const QString& server, const QString& user) = 0;

    // The desktop's keyring, or nothing for a build without one.
    static std::unique_ptr<Keyring> desktop();
};
