// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverpasswords.h"

#include "askedpasswords.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<ServerPasswords*> given{nullptr};
}

void setServerPasswords(ServerPasswords* passwords) {
    given.store(passwords);
}

ServerPasswords* askedPasswords() {
    return given.load();
}

} // namespace engine
