// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

// Puts the program's texts, and the Qt texts it shows (file and print dialogs, standard
// buttons, the command line's help), into the user's language when the program has a
// translation for it (Greek); with any other language nothing changes. Installed on the running
// application object, which owns the translators.
class Translations {
public:
    static void install(const QLocale& locale = QLocale());
};
