// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "serverpasswords.h"

namespace engine {

// The one given to setServerPasswords, or nullptr.
ServerPasswords* askedPasswords();

} // namespace engine
