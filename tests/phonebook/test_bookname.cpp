// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A phone book's name outside the steps: a server's connection name is never taken for a file
// and never shown or kept with its password; a file's name is a path, as it always was.
#include "phonebook/bookname.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestBookName : public QObject {
    Q_OBJECT
private slots:
    void withoutPassword_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        const auto same = [](const char* row, const char* name) {
            QTest::newRow(row) << QString::fromUtf8(name) << QString::fromUtf8(name);
        };
        same("file", "book.zdx");
        same("file with an @ and a colon", "/b/user:pw@home.zdx");
        same("file named like a keyword", "password=x");
        same("not quite a URI", "postgresqlfoo:pw@h");
        same("URI without a password", "postgresql://h/db?phonebook=x");
        same("URI with a user only", "postgresql://u@h:5433/db");
        same("URI whose port follows a colon", "postgresql://h:5432/db");
        same("service", "service=office");
        QTest::newRow("URI user's password") << "postgres://u:pw@h/db"
                                             << "postgres://u@h/db";
        QTest::newRow("URI password with an @ encoded")
            << "postgresql://u:p%40ss@h1,h2/db?phonebook=x"
            << "postgresql://u@h1,h2/db?phonebook=x";
        QTest::newRow("URI password parameter") << "postgresql://h/db?password=pw&phonebook=x"
                                                << "postgresql://h/db?phonebook=x";
        QTest::newRow("URI password parameter, last") << "postgresql://h/db?phonebook=x&password=pw"
                                                      << "postgresql://h/db?phonebook=x";
        QTest::newRow("URI password parameter, alone") << "postgresql://h/db?password=pw"
                                                       << "postgresql://h/db";
        QTest::newRow("URI password keyword encoded") << "postgresql://h/db?pass%77ord=pw"
                                                      << "postgresql://h/db";
        QTest::newRow("URI client key password")
            << "postgresql://h/db?sslpassword=pw&sslmode=require"
            << "postgresql://h/db?sslmode=require";
        QTest::newRow("URI both") << "postgres://u:a@h/db?password=b"
                                  << "postgres://u@h/db";
        QTest::newRow("service with a password") << "service=office password=pw phonebook=x"
                                                 << "service=office phonebook=x";
        QTest::newRow("service with a quoted password")
            << "service=office password = 'p w \\' phonebook=y' phonebook=x"
            << "service=office phonebook=x";
        QTest::newRow("service with an escaped bare password") << "service=office password=p\\ w"
                                                               << "service=office";
    }
    // What is kept and shown holds no password; nothing else of the name changes.
    void withoutPassword() {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        QCOMPARE(phonebook::withoutPassword(name), kept);
        QCOMPARE(phonebook::shownName(name), QDir::toNativeSeparators(kept));
    }

    // A server's name is never taken in a directory, and is kept without its password; a
    // file's becomes an absolute path, kept clean.
    void bookName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened"); // "%1" is the directory
        QTest::addColumn<QString>("kept");
        QTest::newRow("bare file") << "a.zdx"
                                   << "%1/a.zdx"
                                   << "%1/a.zdx";
        QTest::newRow("relative file") << "sub/../b.zdx"
                                       << "%1/sub/../b.zdx"
                                       << "%1/b.zdx";
        QTest::newRow("absolute file") << "/x/y.zdx"
                                       << "/x/y.zdx"
                                       << "/x/y.zdx";
        QTest::newRow("like a scheme") << "postgresqlfoo"
                                       << "%1/postgresqlfoo"
                                       << "%1/postgresqlfoo";
        QTest::newRow("URI") << "postgresql://h//db?phonebook=x"
                             << "postgresql://h//db?phonebook=x"
                             << "postgresql://h//db?phonebook=x";
        QTest::newRow("URI with a password") << "postgres://u:pw@h/db"
                                             << "postgres://u:pw@h/db"
                                             << "postgres://u@h/db";
        QTest::newRow("service") << "service=office password=pw"
                                 << "service=office password=pw"
                                 << "service=office";
    }
    void bookName() {
        QFETCH(QString, name);
        QFETCH(QString, opened);
        QFETCH(QString, kept);
        QCOMPARE(phonebook::bookName("/books", name),
                 QDir::toNativeSeparators(opened.replace("%1", "/books")));
        QCOMPARE(phonebook::keptName("/books", name),
                 QDir::toNativeSeparators(kept.replace("%1", "/books")));
    }

    // The recent books leave out files that are gone, never a server's phone book; and what an
    // export of a server's phone book is offered as lies in the current directory.
    void serverBooksAreNoFiles() {
        QTemporaryDir dir;
        QFile(dir.filePath("here.zdx")).open(QIODevice::WriteOnly);
        QVERIFY(!phonebook::isGone(dir.filePath("here.zdx")));
        QVERIFY(phonebook::isGone(dir.filePath("gone.zdx")));
        QVERIFY(phonebook::isGone(dir.path())); // a folder is no phone book
        QVERIFY(!phonebook::isGone("postgresql://h/db"));
        QVERIFY(!phonebook::isGone("service=office"));

        QCOMPARE(phonebook::outputBaseName(dir.filePath("here.zdx")), "here");
        QCOMPARE(phonebook::outputDirectory(dir.filePath("here.zdx")), dir.path());
        QCOMPARE(phonebook::outputBaseName("postgresql://h/db.csv?phonebook=office"), "office");
        QCOMPARE(phonebook::outputBaseName("service=s phonebook=sales"), "sales");
        QCOMPARE(phonebook::outputBaseName("postgresql://h/db.csv"), "phonebook");
        QCOMPARE(phonebook::outputDirectory("postgresql://h/db"), QDir::currentPath());
    }
};

QTEST_GUILESS_MAIN(TestBookName)
#include "test_bookname.moc"
