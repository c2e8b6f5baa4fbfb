// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Replays the committed corpus of one fuzz target (ZD_CORPUS_DIR), one row per input, so
// that every input the fuzzer kept, and every crash found and fixed, runs in each build.

#include "fuzztarget.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

class TestReplay : public QObject {
    Q_OBJECT

private slots:
    void input_data() {
        QTest::addColumn<QString>("file");
        QDirIterator files(QStringLiteral(ZD_CORPUS_DIR), QDir::Files,
                           QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            const QString file = files.next();
            QTest::newRow(qPrintable(QDir(QStringLiteral(ZD_CORPUS_DIR)).relativeFilePath(file)))
                << file;
            ++count;
        }
        QVERIFY2(count > 0, "the corpus is empty");
    }

    // A broken promise aborts inside the target and fails the whole run, naming it.
    void input() {
        QFETCH(QString, file);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                        size_t(bytes.size())),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestReplay)
#include "replay.moc"
