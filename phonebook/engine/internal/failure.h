// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "errors.h"

namespace engine {

// Leaves `record` as the engine's most recent error record and throws it.
[[noreturn]] void fail(int number, const QString& description);

// The refusals of a field's rules; `field` is "Table.Field".
[[noreturn]] void failRequired(const QString& field);
[[noreturn]] void failZeroLength(const QString& field);
[[noreturn]] void failTooLong(const QString& field);

} // namespace engine
