// Starts the real program: a second start ends at once and leaves the first running; a lock
// left by a killed instance does not keep the next one from starting.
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

private:
    QProcess* start();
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

QProcess* TestSingleInstance::start() {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_runtime->path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(m_runtime->path());
    p->start(ZD_APP_PATH, {});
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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
