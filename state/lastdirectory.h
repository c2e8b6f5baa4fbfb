// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "appstate.h"

// The directory of the phone book last created or opened, kept in the user's own
// configuration, so that the next run (and its file chooser) starts there.
class LastDirectory {
public:
    // Keeps the current phone book's directory; keeps nothing while no phone book is current.
    static void remember(const AppState& state);

    // Makes the remembered directory the current one, when it still exists.
    static void restore();
};
