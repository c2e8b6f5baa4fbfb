// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "application.h"

#include "deferrediconstyle.h"

#include "controls/msgbox.h"
#include "state/appstate.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    nameProgram();
    setStyle(new DeferredIconStyle);
}

void Application::nameProgram() {
    // The name the desktop lists us under; window captions stay each window's own.
    QCoreApplication::setApplicationName(applicationTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZD_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.zelbo.directory"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    QString what;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        what = QString::fromLocal8Bit(failure.what());
    } catch (...) {
        what = QCoreApplication::translate("Application", "An unexpected error occurred.");
    }
    try {
        QWidget* over = activeModalWidget() ? activeModalWidget() : activeWindow();
        MsgBox::show(over, what, MsgStyle::Stop);
    } catch (...) {
        // Nothing more can be told; the program goes on.
    }
    return false;
}
