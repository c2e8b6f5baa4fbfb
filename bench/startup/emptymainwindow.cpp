// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The yardstick of the start-up figure: the smallest main window, a menu bar of two menus
// over nothing, which any program with a main window has to reach at least.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
