// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "errors.h"
#include "recordset.h"

#include <functional>
#include <optional>

// Where engine work meets the layers above: the thrown error becomes a value.

// Runs engine work; the error record of a failure, or nothing when it succeeded.
std::optional<engine::ErrorRecord> engineFailure(const std::function<void()>& act);

// Runs `fill`, which starts an edit or a new entry and sets its fields, and saves the entry.
// A failure drops the pending entry, so that the file and the record set stay as they were.
std::optional<engine::ErrorRecord> saveEntry(engine::Recordset& recordset,
                                             const std::function<void()>& fill);
