// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// The cores this process may run on (those `taskset` or a container leaves it), not those the
// machine has: threads beyond them only take turns. At least one.
int usableCores();

} // namespace engine
