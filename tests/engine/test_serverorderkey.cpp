// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The order keys the engine writes beside a row on a server: their byte order is the file
// store's order. (The fold beside them is tested through the searches of test_serverrecords.)

#include "ordertexts.h"

#include "engine/greek.h"
#include "engine/postgres/serverorderkey.h"

#include <QTest>
#include <algorithm>

using namespace engine;

class TestServerOrderKey : public QObject {
    Q_OBJECT

private slots:
    // Every pair of the texts the Greek order is tested with, ties broken by their bytes as
    // the file store breaks them.
    void textsInTheGreekOrder() {
        const QList<QByteArray> texts = orderTestTexts();
        const auto sign = [](int n) { return (n > 0) - (n < 0); };
        QList<QByteArray> keys;
        for (const QByteArray& text : texts)
            keys << serverOrderKey(QString::fromUtf8(text));
        for (qsizetype a = 0; a < texts.size(); ++a)
            for (qsizetype b = 0; b < texts.size(); ++b) {
                const int file =
                    sign(compareGreekOrder(texts[a].toStdString(), texts[b].toStdString()));
                const int server = sign(keys[a].compare(keys[b]));
                QVERIFY2(file == server, ("'" + texts[a] + "' against '" + texts[b] + "'").data());
            }
    }

    // Null before every text (the empty one too), numbers in number order.
    void nullsAndNumbers() {
        QVERIFY(serverOrderKey(QVariant()) < serverOrderKey(QString()));
        QVERIFY(serverOrderKey(QVariant()) < serverOrderKey(QStringLiteral(" ")));
        const QList<qlonglong> numbers = {
            std::numeric_limits<qlonglong>::min(), -300, -1, 0, 1, 255, 256,
            std::numeric_limits<qlonglong>::max()};
        for (qsizetype i = 1; i < numbers.size(); ++i)
            QVERIFY(serverOrderKey(numbers[i - 1]) < serverOrderKey(numbers[i]));
    }
};

QTEST_GUILESS_MAIN(TestServerOrderKey)
#include "test_serverorderkey.moc"
