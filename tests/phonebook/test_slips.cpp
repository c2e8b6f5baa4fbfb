// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A refused save on a server's phone book is told as the server's doing, never as a disk's or
// another program's: the user's disk is not where the entry was going.
#include "phonebook/slips.h"

#include <QTest>

class TestSlips : public QObject {
    Q_OBJECT
private slots:
    void serverOrFile_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("onServer");
        QTest::addColumn<QString>("told");    // a part of the message
        QTest::addColumn<QString>("notTold"); // nor this
        QTest::newRow("disk, file") << engine::Err::DiskIO << false << "Free some space"
                                    << "Another user";
        QTest::newRow("disk, server") << engine::Err::DiskIO << true
                                      << "The entry was not saved.\rThe server cannot be reached."
                                      << "disk";
        QTest::newRow("locked, file") << engine::Err::Locked << false << "Another program"
                                      << "Another user";
        QTest::newRow("locked, server") << engine::Err::Locked << true << "Another user is changing"
                                        << "program";
        QTest::newRow("a character the server refuses")
            << engine::Err::InvalidArgument << true
            << "The entry was not saved.\rThe server cannot be reached."
            << "report";
    }
    void serverOrFile() {
        QFETCH(int, number);
        QFETCH(bool, onServer);
        QFETCH(QString, told);
        QFETCH(QString, notTold);
        engine::ErrorRecord record;
        record.Number = number;
        record.Description = QStringLiteral("The server cannot be reached.");
        const auto message =
            phonebook::editSlipMessage(record, {QStringLiteral("1"), {}, {}, onServer});
        QVERIFY(message);
        QVERIFY2(message->contains(told) && !message->contains(notTold), qPrintable(*message));
    }
};

QTEST_GUILESS_MAIN(TestSlips)
#include "test_slips.moc"
