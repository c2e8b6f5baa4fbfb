// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

// Catches every failure that escapes an event handler, tells the user and carries on, so
// that an unexpected error never ends the program and loses the user's work.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // The program's name, version and desktop entry, for whichever application object runs.
    static void nameProgram();
    bool notify(QObject* receiver, QEvent* event) override;
};
