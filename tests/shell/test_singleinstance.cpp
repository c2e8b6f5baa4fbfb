// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Starts the real program: a second start ends at once and leaves the first running; a lock
// left by a killed instance does not keep the next one from starting; the command line is
// answered without a display.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartEndsAndFirstKeepsRunning();
    void lockOfKilledInstanceIsTakenOver();
    void secondStartWithFileSaysItWasNotOpened();
    void commandLineNeedsNoDisplay_data();
    void commandLineNeedsNoDisplay();

private:
    QProcess* start(const QStringList& arguments = {});
    bool holdsLock(QProcess* p);
    std::unique_ptr<QTemporaryDir> m_runtime;
    QList<QProcess*> m_started;
};

void TestSingleInstance::init() {
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    QFile::setPermissions(m_runtime->path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestSingleInstance::cleanup() {
    for (QProcess* p : m_started) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    m_started.clear();
}

QProcess* TestSingleInstance::start(const QStringList& arguments) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_runtime->path());
    env.insert("XDG_CONFIG_HOME", m_runtime->path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(m_runtime->path());
    p->start(ZD_APP_PATH, arguments);
    m_started.append(p);
    return p;
}

bool TestSingleInstance::holdsLock(QProcess* p) {
    QFile lock(m_runtime->path() + "/zelbo-directory.lock");
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    return lock.readLine().trimmed() == QByteArray::number(p->processId());
}

void TestSingleInstance::secondStartEndsAndFirstKeepsRunning() {
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(first), 10000);

    QProcess* second = start();
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(holdsLock(first));
}

void TestSingleInstance::lockOfKilledInstanceIsTakenOver() {
    QProcess* crashed = start();
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(crashed), 10000);
    crashed->kill();
    QVERIFY(crashed->waitForFinished());
    QVERIFY(QFile::exists(m_runtime->path() + "/zelbo-directory.lock"));

    QProcess* next = start();
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(next), 10000);
    QTest::qWait(200);
    QCOMPARE(next->state(), QProcess::Running);
}

void TestSingleInstance::secondStartWithFileSaysItWasNotOpened() {
    QProcess* first = start();
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(first), 10000);

    QProcess* second = start({QStringLiteral("book.zdx")});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 1);
    QCOMPARE(second->readAllStandardOutput(), QByteArray());
    const QString told = QString::fromLocal8Bit(second->readAllStandardError());
    QVERIFY2(told.contains(QStringLiteral("already running")) &&
                 told.contains(QStringLiteral("book.zdx was not opened")),
             qPrintable(told));
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(holdsLock(first));
}

void TestSingleInstance::commandLineNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    const QString usage = QStringLiteral("Usage: ");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h with a file") << QStringList{"-h", "book.zdx"} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QStringLiteral("Zelbo's Telephone Directory 1.") << QString();
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << QString()
                                    << QStringLiteral("Unknown option 'frobnicate'.");
    QTest::newRow("two files") << QStringList{"a.zdx", "b.zdx"} << 2 << QString()
                               << QStringLiteral("Only one phone book");
}

// With no display at all, a window would make the program fail instead of printing.
void TestSingleInstance::commandLineNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("XDG_RUNTIME_DIR", m_runtime->path());
    env.insert("XDG_CONFIG_HOME", m_runtime->path());
    p.setProcessEnvironment(env);
    p.start(ZD_APP_PATH, arguments);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(output.isEmpty() ? out.isEmpty() : out.startsWith(output), qPrintable(out));
    QVERIFY2(errors.isEmpty() ? err.isEmpty() : err.startsWith(errors), qPrintable(err));
    if (exitCode == 2)
        QVERIFY2(err.contains(QStringLiteral("Usage: ")), qPrintable(err));
    QVERIFY(!QFile::exists(m_runtime->path() + "/zelbo-directory.lock"));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
