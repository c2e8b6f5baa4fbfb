// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The only values the windows hand each other. They start empty, live as long as the
// process and are never persisted.
struct AppState {
    QString CurrentFile; // name as it stood in the chooser's name box
    QString CurrentPath; // the chooser's directory when that name was accepted
    QString SearchLast;
    QString SearchFirst;
    QString SearchTele;
};

// The single application state of this process.
AppState& appState();

// Caption of every message box and the name the program is listed under.
inline constexpr char applicationTitleSource[] =
    QT_TRANSLATE_NOOP("AppState", "Zelbo's Telephone Directory");
inline const QString applicationTitle = QString::fromUtf8(applicationTitleSource);
// The title in the user's language: the caption every message box shows.
QString shownApplicationTitle();

// Shown in the engine error report and in the About box.
inline const QString contactEmail = QStringLiteral("zelbo@example.org");
