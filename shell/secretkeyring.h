// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "keyring.h"

// The keyring of a freedesktop.org desktop, through the secret service on the session bus
// (libsecret). The program's own schema keeps its items apart from every other program's.
class SecretKeyring : public Keyring {
public:
    Lookup lookup(const QString& server, const QString& user) override;
    bool store(const QString& server, const QString& user, const QString& password) override;
    void forget(const QString& server, const QString& user) override;
};
