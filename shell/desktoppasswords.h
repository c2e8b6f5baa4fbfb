// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "keyring.h"

#include "engine/serverpasswords.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// A server's password as the program finds it: the desktop's keyring first (unless the one
// given last was refused), then the user. A password the server took is kept in memory for
// the rest of the run, so that the browser and the list do not ask again for what the open
// step was given; it reaches the keyring only when the user asked for that, and a refused one
// is forgotten there. Without a keyring the user alone is asked, and no box offers to remember.
class DesktopPasswords : public engine::ServerPasswords {
public:
    struct Request {
        QString server;
        QString user;
        bool refused = false;     // the last password given for them was wrong
        bool canRemember = false; // there is a keyring to keep it in
    };
    struct Answer {
        QString password;
        bool remember = false;
    };
    // Asks the user; nothing when the user declines.
    using Ask = std::function<std::optional<Answer>(const Request&)>;

    // `keyring` may be nothing; `ask` may be empty where no one can be asked (no windows).
    DesktopPasswords(std::unique_ptr<Keyring> keyring, Ask ask);

    std::optional<QString> password(const QString& server, const QString& user,
                                    bool refused) override;
    void accepted(const QString& server, const QString& user, const QString& password) override;

private:
    using Account = std::pair<QString, QString>; // server, user
    enum class Source { Session, Keyring, User };
    struct Given {
        QString password;
        Source source = Source::User;
        bool remember = false;
    };

    std::optional<Given> fromMemory(const Account& account, bool refused);
    void dropRefused(const Account& account);

    std::unique_ptr<Keyring> m_keyring; // reset once it cannot be reached
    Ask m_ask;
    std::mutex m_mutex;                 // the engine may ask from another thread than the windows'
    std::map<Account, Given> m_given;   // the last one given, and where it came from
    std::map<Account, QString> m_taken; // taken by the server this run
};
