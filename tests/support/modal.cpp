// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Returns at once and does its work from a timer, so call it before the code that blocks in
// exec(); that nested event loop delivers the ticks.
void whenModal(const QString& name, std::function<void(QWidget*)> act, int timeoutMs) {
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool matches = modal && modal->isVisible() &&
                             (name.isEmpty() || modal->objectName() == name ||
                              QString::fromLatin1(modal->metaObject()->className()) == name);
        const bool late = clock->elapsed() > timeoutMs;
        if (!matches && !late)
            return;
        // Stop the timer before anything below: the wait and `act` can both process events, and
        // another tick would read the deleted clock.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (matches && QTest::qWaitForWindowActive(modal, 1000)) {
            act(modal);
        } else {
            // Also reached when a matching window was found but did not become active within 1000
            // ms.
            qWarning("whenModal: no modal window '%s' appeared", qPrintable(name));
            if (modal)
                modal->close();
        }
    });
    timer->start();
}
