// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "modal.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Returns at once, so call it before the exec() that blocks: the timer then fires inside that
// dialog's own event loop. Every 10 ms it looks at the active modal window, until one matches or
// the time is up.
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
        // The wait below runs the event loop again. A timer still running would re-enter this
        // lambda and use the clock after its deletion.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (matches && QTest::qWaitForWindowActive(modal, 1000)) {
            act(modal);
        } else {
            qWarning("whenModal: no modal window '%s' appeared", qPrintable(name));
            if (modal)
                modal->close();
        }
    });
    timer->start();
}

void chooseInFileDialog(const QString& file, const QString& filter,
                        std::function<void(QFileDialog*)> seen) {
    whenModal("QFileDialog", [=](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        // Runs before the filter or the name is touched, so `seen` reads the dialog's starting
        // state.
        if (seen)
            seen(dialog);
        if (!filter.isEmpty()) {
            // As the user's choice in the type box does.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            const int index = types->findText(filter);
            QVERIFY(index >= 0);
            types->setCurrentIndex(index);
            // setCurrentIndex() alone does not emit the signals of a user's choice, so they are
            // sent by hand.
            emit types->activated(index);
            emit types->textActivated(filter);
        }
        // The name as a user types it into the dialog's name box.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(file);
        // Return in the name box accepts the dialog, which ends its exec().
        QTest::keyClick(name, Qt::Key_Return);
    });
}
