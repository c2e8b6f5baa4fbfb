// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "windowclosing.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

void closeWithoutOk(QWidget* window, CloseBy how, const QString& cancelButton) {
    switch (how) {
    case CloseBy::CancelButton:
        // findChild searches nested children too; with no such button the test is marked failed
        // and the window stays open.
        if (auto* cancel = window->findChild<QAbstractButton*>(cancelButton))
            QTest::mouseClick(cancel, Qt::LeftButton);
        else
            QTest::qFail(qPrintable(QStringLiteral("no button %1").arg(cancelButton)), __FILE__,
                         __LINE__);
        return;
    case CloseBy::Escape:
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        return;
    case CloseBy::CloseBox:
        // close() goes through the window's close event, which the window may refuse.
        window->close();
        return;
    }
}

WindowAct closingBy(CloseBy how, const QString& cancelButton) {
    // Both arguments are captured by copy, so the action can run after the caller's own values are
    // gone.
    return [how, cancelButton](QWidget* window) { closeWithoutOk(window, how, cancelButton); };
}
