// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The real program's headless import and export: exit codes, the summary on standard error,
// and both working while the program's window is open.
#include "bookfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestInteropCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_book;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_dir->path());
        env.insert("HOME", m_dir->path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    struct Run {
        int exitCode;
        QString errors;
    };
    Run run(const QStringList& arguments, const QByteArray& input = {}) const {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setWorkingDirectory(m_dir->path());
        p.start(ZD_APP_PATH, arguments);
        // Written after the start, as a pipe fills: the reader must wait for it.
        p.waitForStarted();
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000))
            return {-1, QStringLiteral("timed out")};
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_book = bookfixture::newBook(QDir(m_dir->path()), QStringLiteral("book.zdx"));
    }

    // Import, then export in each format, while the window is open in another process: the
    // modes take no single-instance lock.
    void importAndExportBesideTheOpenWindow() {
        QProcess window;
        window.setProcessEnvironment(environment());
        window.start(ZD_APP_PATH, {});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir->filePath("zelbo-directory.lock")), 10000);

        const Run imported =
            run({"--import", "book.zdx", ZD_INTEROP_FIXTURES "/phone-2.1-greek.vcf"});
        QCOMPARE(imported.exitCode, 3); // one card has no number
        QVERIFY2(imported.errors.contains("Entries added: 2."), qPrintable(imported.errors));
        QVERIFY2(imported.errors.contains("Card 3 (Noname Nobody): it has no telephone number"),
                 qPrintable(imported.errors));
        QCOMPARE(bookfixture::entriesOf(m_book).size(), 2);

        const Run exported = run({"--export", "book.zdx", "out.txt", "--format", "vcard4"});
        QCOMPARE(exported.exitCode, 0);
        QVERIFY2(exported.errors.contains("Entries exported: 2."), qPrintable(exported.errors));
        QFile out(m_dir->filePath("out.txt"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray cards = out.readAll();
        QCOMPARE(cards.count("VERSION:4.0"), 2);
        QVERIFY(cards.contains("Παπαδόπουλος"));

        QCOMPARE(window.state(), QProcess::Running);
        window.kill();
        window.waitForFinished();
    }

    void refusalsHaveTheirExitCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");
        QTest::newRow("no file") << QStringList{"--import", "book.zdx"} << 2
                                 << "--import takes a phone book BOOK and a file FILE.";
        QTest::newRow("both modes") << QStringList{"--import", "--export", "book.zdx", "a.vcf"} << 2
                                    << "Either --import or --export, not both.";
        QTest::newRow("extension without a format")
            << QStringList{"--export", "book.zdx", "a.txt"} << 2 << "names no format";
        QTest::newRow("unknown format")
            << QStringList{"--export", "book.zdx", "a.vcf", "--format", "xls"} << 2
            << "Unknown format \"xls\"";
        QTest::newRow("no such phone book")
            << QStringList{"--export", "missing.zdx", "a.vcf"} << 1 << "Could not find file";
        QTest::newRow("no such file to import")
            << QStringList{"--import", "book.zdx", "missing.csv"} << 1 << "Cannot read";
        QTest::newRow("unknown separator")
            << QStringList{"--import", "book.zdx", "a.csv", "--separator", "|"} << 2
            << "Unknown separator \"|\": use comma, semicolon or tab.";
        QTest::newRow("an encoding for a vCard")
            << QStringList{"--export", "book.zdx", "a.vcf", "--encoding", "UTF-8"} << 2
            << "--encoding and --separator are for CSV files.";
        QTest::newRow("a separator without a file")
            << QStringList{"--separator", "tab"} << 2
            << "--encoding and --separator go with --import or --export.";
        QTest::newRow("unknown encoding")
            << QStringList{"--export", "book.zdx", "a.csv", "--encoding", "klingon"} << 1
            << "Unknown encoding \"klingon\".";
    }

    // From a pipe, as `cat file | zelbo-directory --import BOOK /dev/stdin` gives it: every
    // card or row is read, not only what had arrived when reading began.
    void importsFromAPipe_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("vCard") << "vcard"
                               << QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:Pipe;Ann;;;\nTEL:1\n"
                                             "END:VCARD\n");
        QTest::newRow("CSV") << "csv" << QByteArray("LastName;FirstName;Telephone\nPipe;Ann;1\n");
    }
    void importsFromAPipe() {
        QFETCH(QString, format);
        QFETCH(QByteArray, input);
        const Run result = run({"--import", "book.zdx", "/dev/stdin", "--format", format}, input);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.errors.contains("Entries added: 1."), qPrintable(result.errors));
        QCOMPARE(bookfixture::entriesOf(m_book), (QList{bookfixture::entry("Pipe", "Ann", "1")}));
    }

    // Exported in the dialect an old spreadsheet wants, and read back from it as it is.
    void exportsAndImportsTheDialectAsked() {
        bookfixture::addEntries(m_book, {bookfixture::entry("Ωμέγα", "Ζωή", "210 9")});
        const Run exported = run({"--export", "book.zdx", "out.csv", "--encoding", "windows-1253",
                                  "--separator", "semicolon"});
        QCOMPARE(exported.exitCode, 0);
        QFile out(m_dir->filePath("out.csv"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.readAll().startsWith("\"Telephone\";\"Other_Telephones\";"));
        const QString copy = bookfixture::newBook(QDir(m_dir->path()), QStringLiteral("copy.zdx"));
        const Run imported = run(
            {"--import", "copy.zdx", "out.csv", "--encoding", "windows-1253", "--separator", ";"});
        QCOMPARE(imported.exitCode, 0);
        QCOMPARE(bookfixture::entriesOf(copy), bookfixture::entriesOf(m_book));
    }
    void refusalsHaveTheirExitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.errors.contains(told), qPrintable(result.errors));
    }
};

QTEST_GUILESS_MAIN(TestInteropCommand)
#include "test_interopcommand.moc"
