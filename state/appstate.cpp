// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "appstate.h"

#include <QCoreApplication>

AppState& appState() {
    static AppState state;
    return state;
}

QString shownApplicationTitle() {
    return QCoreApplication::translate("AppState", applicationTitleSource);
}
