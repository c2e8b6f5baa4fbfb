// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "keyring.h"

#ifdef ZD_HAVE_LIBSECRET
#include "secretkeyring.h"
#endif

std::unique_ptr<Keyring> Keyring::desktop() {
#ifdef ZD_HAVE_LIBSECRET
    return std::make_unique<SecretKeyring>();
#else
    return nullptr;
#endif
}
