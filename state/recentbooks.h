// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "appstate.h"

#include <QStringList>

// The phone books last created or opened, newest first, in the user's own configuration, for
// the File menu to offer again.
class RecentBooks {
public:
    static constexpr int kept = 5;

    // Puts the current phone book first; keeps nothing while no phone book is current.
    static void remember(const AppState& state);

    // Their full paths, the files that are gone left out.
    static QStringList list();
};
