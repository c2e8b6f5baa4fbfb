// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "appstate.h"

AppState& appState() {
    static AppState state;
    return state;
}
