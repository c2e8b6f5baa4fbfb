// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "desktoppasswords.h"

DesktopPasswords::DesktopPasswords(std::unique_ptr<Keyring> keyring, Ask ask)
    : m_keyring(std::move(keyring)), m_ask(std::move(ask)) {}

std::optional<QString> DesktopPasswords::password(const QString& server, const QString& user,
                                                  bool refused) {
    const Account account{server, user};
    std::optional<Given> given = fromMemory(account, refused);
    if (!given) {
        bool canRemember = false;
        {
            const std::lock_guard lock(m_mutex);
            canRemember = m_keyring != nullptr;
        }
        // Asked without the lock held: the dialog runs an event loop.
        const std::optional<Answer> answer =
            m_ask ? m_ask({server, user, refused, canRemember}) : std::nullopt;
        if (!answer)
            return std::nullopt;
        given = Given{answer->password, Source::User, canRemember && answer->remember};
    }
    const std::lock_guard lock(m_mutex);
    m_given[account] = *given;
    return given->password;
}

std::optional<DesktopPasswords::Given> DesktopPasswords::fromMemory(const Account& account,
                                                                    bool refused) {
    const std::lock_guard lock(m_mutex);
    // A refusal of what libpq's own files gave leaves ours to try.
    if (refused && m_given.count(account)) {
        dropRefused(account);
        return std::nullopt;
    }
    if (const auto taken = m_taken.find(account); taken != m_taken.end())
        return Given{taken->second, Source::Session};
    if (!m_keyring)
        return std::nullopt;
    Keyring::Lookup found = m_keyring->lookup(account.first, account.second);
    if (!found.reached) {
        m_keyring.reset(); // no secret service: the dialog alone from now on
        return std::nullopt;
    }
    if (!found.password)
        return std::nullopt;
    return Given{*found.password, Source::Keyring};
}

// What was given last is wrong: neither this run nor the keyring offers it again.
void DesktopPasswords::dropRefused(const Account& account) {
    const auto given = m_given.find(account);
    if (given->second.source == Source::Keyring && m_keyring)
        m_keyring->forget(account.first, account.second);
    if (const auto taken = m_taken.find(account);
        taken != m_taken.end() && taken->second == given->second.password)
        m_taken.erase(taken);
    m_given.erase(given);
}

void DesktopPasswords::accepted(const QString& server, const QString& user,
                                const QString& password) {
    const Account account{server, user};
    const std::lock_guard lock(m_mutex);
    m_taken[account] = password;
    const auto given = m_given.find(account);
    if (given == m_given.end() || given->second.password != password)
        return;
    if (std::exchange(given->second.remember, false) && m_keyring &&
        !m_keyring->store(server, user, password))
        m_keyring.reset();
}
