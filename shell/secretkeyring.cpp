// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "secretkeyring.h"

#include <QCoreApplication>
#include <libsecret/secret.h>

namespace {

// The program's own kind of item: a server's password, found by server and user.
const SecretSchema& serverPasswordSchema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "com.example.zelbo.directory.ServerPassword";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"server", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return schema;
}

// Owns what a call left in `error`; whether there was one is whether the call failed.
class CallError {
public:
    CallError() = default;
    CallError(const CallError&) = delete;
    CallError& operator=(const CallError&) = delete;
    ~CallError() {
        if (error)
            g_error_free(error);
    }
    GError** out() { return &error; }
    bool failed() const { return error != nullptr; }

private:
    GError* error = nullptr;
};

} // namespace

Keyring::Lookup SecretKeyring::lookup(const QString& server, const QString& user) {
    CallError error;
    gchar* found = secret_password_lookup_sync(&serverPasswordSchema(), nullptr, error.out(),
                                               "server", server.toUtf8().constData(), "user",
                                               user.toUtf8().constData(), nullptr);
    if (error.failed())
        return {};
    Lookup result{.reached = true, .password = std::nullopt};
    if (found) {
        result.password = QString::fromUtf8(found);
        secret_password_free(found); // wipes it
    }
    return result;
}

bool SecretKeyring::store(const QString& server, const QString& user, const QString& password) {
    const QByteArray label =
        QCoreApplication::translate("SecretKeyring", "Zelbo's Telephone Directory: %1 on %2")
            .arg(user, server)
            .toUtf8();
    CallError error;
    const gboolean stored = secret_password_store_sync(
        &serverPasswordSchema(), SECRET_COLLECTION_DEFAULT, label.constData(),
        password.toUtf8().constData(), nullptr, error.out(), "server", server.toUtf8().constData(),
        "user", user.toUtf8().constData(), nullptr);
    return stored && !error.failed();
}

void SecretKeyring::forget(const QString& server, const QString& user) {
    CallError error; // nothing to forget, or no keyring: either way it is not there
    secret_password_clear_sync(&serverPasswordSchema(), nullptr, error.out(), "server",
                               server.toUtf8().constData(), "user", user.toUtf8().constData(),
                               nullptr);
}
