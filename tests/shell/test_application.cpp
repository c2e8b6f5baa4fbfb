// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A failure that escapes an event handler is shown in a stop box and the program goes on.
#include "scriptedmessages.h"

#include "shell/application.h"

#include <QTest>
#include <QTimer>
#include <stdexcept>

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void failureInHandlerIsReportedAndLoopGoesOn();
};

void TestApplication::failureInHandlerIsReportedAndLoopGoesOn() {
    ScriptedMessages messages;
    bool after = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("disk on fire"); });
    QTimer::singleShot(20, [&] { after = true; });
    QTRY_VERIFY(after);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().text, QStringLiteral("disk on fire"));
    QCOMPARE(messages.shown().first().style, 16);
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_application.moc"
