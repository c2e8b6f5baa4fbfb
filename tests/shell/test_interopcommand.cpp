// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The real program's headless import, export and copy: exit codes, the summary on standard error,
// both working while the program's window is open, an export that never writes over what it
// must not, and pipes.
#include "bookfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// What stands at FILE before an export, made in the test's directory.
enum class Target { None, Book, LinkToBook, HardLinkToBook, Fifo, Folder, File, LinkToNothing };

class TestInteropCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The path init() gets back for the book, used to read it from this process; the program
    // itself is given the bare name, resolved against its working directory.
    QString m_book;

    // The window and the headless runs share this environment, so they would meet at the same lock
    // file. The offscreen platform lets the window open without a display.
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
        QByteArray output;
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
            return {-1, QStringLiteral("timed out"), {}};
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()),
                p.readAllStandardOutput()};
    }

    QByteArray contentsOf(const QString& name) const {
        QFile file(m_dir->filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // A runtime directory is meant to be accessible to its owner alone, and Qt checks the
        // permissions of the one named in XDG_RUNTIME_DIR.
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
        // The lock file shows that the window process has got far enough to hold it; without the
        // wait, the import could be over before there was anything to run beside.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir->filePath("zelbo-directory.lock")), 10000);

        const Run imported =
            run({"--import", "book.zdx", ZD_INTEROP_FIXTURES "/phone-2.1-greek.vcf"});
        QCOMPARE(imported.exitCode, 3); // one card has no number
        QVERIFY2(imported.errors.contains("Entries added: 2."), qPrintable(imported.errors));
        QVERIFY2(imported.errors.contains("Card 3 (Noname Nobody): it has no telephone number"),
                 qPrintable(imported.errors));
        QCOMPARE(bookfixture::entriesOf(m_book).size(), 2);

        // The explicit format settles what is written, although .txt names none by itself.
        const Run exported = run({"--export", "book.zdx", "out.txt", "--format", "vcard4"});
        QCOMPARE(exported.exitCode, 0);
        QVERIFY2(exported.errors.contains("Entries exported: 2."), qPrintable(exported.errors));
        QFile out(m_dir->filePath("out.txt"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray cards = out.readAll();
        QCOMPARE(cards.count("VERSION:4.0"), 2);
        QVERIFY(cards.contains("Παπαδόπουλος"));

        // The window must have survived both runs; only then is it killed, as nobody is there to
        // close it.
        QCOMPARE(window.state(), QProcess::Running);
        window.kill();
        window.waitForFinished();
    }

    void exportNeverDestroys_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");
        QTest::newRow("the phone book itself")
            << Target::Book << true << 1 << "is the phone book itself";
        QTest::newRow("a link to the phone book")
            << Target::LinkToBook << true << 1 << "is the phone book itself";
        QTest::newRow("a second name of the phone book")
            << Target::HardLinkToBook << true << 1 << "is the phone book itself";
        QTest::newRow("a pipe") << Target::Fifo << true << 1 << "is not a plain file";
        QTest::newRow("a folder") << Target::Folder << true << 1 << "is a folder";
        QTest::newRow("a file, not forced")
            << Target::File << false << 1 << "exists already. Give --force to replace it.";
        QTest::newRow("a link to no file, not forced")
            << Target::LinkToNothing << false << 1 << "is a link to";
        QTest::newRow("a file, forced") << Target::File << true << 0 << "Entries exported: 1.";
        QTest::newRow("a new name") << Target::None << false << 0 << "Entries exported: 1.";
    }
    // Refused, the export leaves the phone book and whatever stands at FILE as they were; done,
    // FILE holds the export.
    void exportNeverDestroys() {
        QFETCH(Target, target);
        QFETCH(bool, force);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        bookfixture::addEntries(m_book, {bookfixture::entry("Adams", "Ann", "100")});
        const QByteArray book = contentsOf("book.zdx");
        const QDir dir(m_dir->path());
        const QString name = target == Target::Book ? "book.zdx" : "out.csv";
        const QByteArray before = "what was here\n";
        switch (target) {
        case Target::LinkToBook:
            QVERIFY(QFile::link("book.zdx", dir.filePath(name)));
            break;
        case Target::HardLinkToBook:
            QCOMPARE(::link(qPrintable(m_book), qPrintable(dir.filePath(name))), 0);
            break;
        case Target::Fifo:
            QCOMPARE(::mkfifo(qPrintable(dir.filePath(name)), 0600), 0);
            break;
        case Target::Folder:
            QVERIFY(dir.mkdir(name));
            break;
        case Target::File:
            bookfixture::writeFile(dir, name, before);
            break;
        case Target::LinkToNothing:
            QVERIFY(QFile::link("nothing.csv", dir.filePath(name)));
            break;
        case Target::None:
        case Target::Book:
            break;
        }
        const QFileInfo standing(dir.filePath(name));
        QStringList arguments{"--export", "book.zdx", name, "--format", "csv"};
        if (force)
            arguments << "--force";
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.errors.contains(told), qPrintable(result.errors));
        QCOMPARE(contentsOf("book.zdx"), book);
        const QFileInfo after(dir.filePath(name));
        if (exitCode == 0) {
            QVERIFY(contentsOf(name).contains("\"Adams\""));
        } else {
            QCOMPARE(after.isSymLink(), standing.isSymLink());
            QCOMPARE(after.isFile(), standing.isFile());
            QCOMPARE(after.isDir(), standing.isDir());
            if (target == Target::File)
                QCOMPARE(contentsOf(name), before);
            QVERIFY(!QFile::exists(dir.filePath("nothing.csv")));
        }
    }

    // "-" is standard output for an export and standard input for an import, for pipes.
    void pipesThroughStandardStreams() {
        bookfixture::addEntries(m_book, {bookfixture::entry("Adams", "Ann", "100")});
        const Run exported = run({"--export", "book.zdx", "-", "--format", "csv"});
        QCOMPARE(exported.exitCode, 0);
        QVERIFY(exported.output.contains("\"Adams\""));
        bookfixture::newBook(QDir(m_dir->path()), QStringLiteral("other.zdx"));
        const Run imported =
            run({"--import", "other.zdx", "-", "--format", "csv"}, exported.output);
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.errors.contains("Entries added: 1."), qPrintable(imported.errors));
        QCOMPARE(bookfixture::entriesOf(m_dir->filePath("other.zdx")),
                 bookfixture::entriesOf(m_book));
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
        QTest::newRow("forced import") << QStringList{"--import", "book.zdx", "a.vcf", "--force"}
                                       << 2 << "--force goes with --export.";
        QTest::newRow("copy without a target")
            << QStringList{"--copy", "book.zdx"} << 2
            << "--copy takes a phone book SOURCE and the name of the new one, TARGET.";
        QTest::newRow("copy with a format")
            << QStringList{"--copy", "book.zdx", "c.zdx", "--format", "csv"} << 2
            << "--copy goes alone";
        QTest::newRow("copy beside an import")
            << QStringList{"--copy", "--import", "book.zdx", "c.zdx"} << 2 << "--copy goes alone";
        QTest::newRow("copy onto itself")
            << QStringList{"--copy", "book.zdx", "./book.zdx"} << 1
            << "The copy failed: \"./book.zdx\" is the phone book being copied";
        QTest::newRow("copy of no phone book")
            << QStringList{"--copy", "missing.zdx", "c.zdx"} << 1 << "Could not find file";
    }

    // Names taken in the directory the program was started in; a second copy to the same
    // name is refused and leaves the first as it was.
    void copiesOnTheCommandLine() {
        const QList<phonebook::Entry> entries{bookfixture::entry("Ωμέγα", "Ζωή", "210 9"),
                                              bookfixture::entry("Adams", "Ann", "1", "cell: 2")};
        bookfixture::addEntries(m_book, entries);
        const Run copied = run({"--copy", "book.zdx", "copy.zdx"});
        QCOMPARE(copied.exitCode, 0);
        QCOMPARE(copied.errors, QStringLiteral("Entries copied: 2.\n"));
        const QString copy = m_dir->filePath("copy.zdx");
        QCOMPARE(bookfixture::entriesOf(copy), bookfixture::entriesOf(m_book));
        const QByteArray first = contentsOf("copy.zdx");
        const Run again = run({"--copy", "book.zdx", "copy.zdx"});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.errors.contains("\"copy.zdx\" already exists"), qPrintable(again.errors));
        QCOMPARE(contentsOf("copy.zdx"), first);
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
    // --create makes a phone book and never replaces one; a server's phone book that cannot
    // be reached is told without its password, by --create, --import and --export alike, and
    // no file is made for it.
    void createAndServerBooks() {
        const Run created = run({"--create", "new.zdx"});
        QCOMPARE(created.exitCode, 0);
        QCOMPARE(created.errors, QString());
        QCOMPARE(bookfixture::entriesOf(m_dir->filePath("new.zdx")), QList<phonebook::Entry>{});

        bookfixture::addEntries(m_book, {bookfixture::entry("Adams", "Ann", "1")});
        const QByteArray book = contentsOf("book.zdx");
        const Run again = run({"--create", "book.zdx"});
        QCOMPARE(again.exitCode, 1);
        QCOMPARE(again.errors, QString("\"book.zdx\" exists already: nothing was changed.\n"));
        QCOMPARE(contentsOf("book.zdx"), book);

        const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
        const QString server = "postgres://u:secret@127.0.0.1:1/db";
        for (const QStringList& arguments :
             {QStringList{"--create", server}, QStringList{"--export", server, "out.csv"},
              QStringList{"--import", server, ZD_INTEROP_FIXTURES "/phone-2.1-greek.vcf"}}) {
            const Run refused = run(arguments);
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(!refused.errors.isEmpty() && !refused.errors.contains("secret"),
                     qPrintable(refused.errors));
        }
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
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
