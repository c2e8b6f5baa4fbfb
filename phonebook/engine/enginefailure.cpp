// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "enginefailure.h"

// Only EngineError becomes a value; an exception of another type from `act` passes on to the
// caller.
std::optional<engine::ErrorRecord> engineFailure(const std::function<void()>& act) {
    try {
        act();
    } catch (const engine::EngineError& error) {
        return error.record();
    }
    return std::nullopt;
}

std::optional<engine::ErrorRecord> saveEntry(engine::Recordset& recordset,
                                             const std::function<void()>& fill) {
    // A throw from `fill` skips Update, so a half-filled entry isn't saved.
    const auto failure = engineFailure([&] {
        fill();
        recordset.Update();
    });
    // `fill` may fail before an edit starts, leaving nothing to cancel.
    if (failure && recordset.EditMode() != engine::Recordset::EditState::None)
        recordset.CancelUpdate();
    return failure;
}
