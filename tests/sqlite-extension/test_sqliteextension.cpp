// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The phone book through the stock tools with the extension loaded: the same order and the
// same search results as the program on the same file, an integrity check that passes,
// writes that leave the indexes right for the program, and a refusal when the ICU differs
// from the one the indexes were built with.
#include "bookfixture.h"

#include "phonebook/searchquery.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ToolRun {
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

// Runs `sql` on `book` with the extension loaded, one row a line with "|" between columns.
ToolRun runTool(const QString& tool, const QString& book, const QString& sql) {
    QProcess p;
    if (tool == QLatin1String("sqlite3")) {
        p.start(ZD_SQLITE3_SHELL, {QStringLiteral("-bail"), book, QStringLiteral("-cmd"),
                                   QStringLiteral(".load " ZD_EXTENSION_PATH), sql});
    } else {
        static const QString script =
            QStringLiteral("import sqlite3, sys\n"
                           "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                           "db.enable_load_extension(True)\n"
                           "db.load_extension(sys.argv[2])\n"
                           "for row in db.execute(sys.argv[3]):\n"
                           "    print('|'.join(str(v) for v in row))\n");
        p.start(ZD_SYSTEM_PYTHON,
                {QStringLiteral("-c"), script, book, QStringLiteral(ZD_EXTENSION_PATH), sql});
    }
    ToolRun run;
    if (!p.waitForFinished(60000))
        return run;
    run.exitCode = p.exitCode();
    run.lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QString line(const engine::Recordset& set) {
    QStringList values;
    for (const QString& field :
         {phonebook::field::lastName, phonebook::field::firstName, phonebook::field::telephone})
        values << set.Value(field).toString();
    return values.join('|');
}

QStringList programOrder(const QString& book) {
    QStringList lines;
    for (const phonebook::Entry& entry : bookfixture::entriesOf(book))
        lines << QStringList{entry.value(phonebook::field::lastName),
                             entry.value(phonebook::field::firstName),
                             entry.value(phonebook::field::telephone)}
                     .join('|');
    return lines;
}

QStringList programSearch(const QString& book, const phonebook::SearchCriteria& criteria) {
    const auto db = engine::Database::OpenDatabase(book, false, true);
    const auto found = phonebook::openSearchResult(*db, criteria);
    QStringList lines;
    for (; !found->Eof(); found->MoveNext())
        lines << line(*found);
    return lines;
}

const QString columns = QStringLiteral("SELECT LastName, FirstName, Telephone FROM Directory ");

} // namespace

class TestSqliteExtension : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_book;

private slots:
    void init() {
        using bookfixture::entry;
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_book = bookfixture::newBook(QDir(m_dir->path()), QStringLiteral("book.zdx"));
        // Case, accents, final sigma, Greek before Latin, and two entries of one last name.
        bookfixture::addEntries(
            m_book, {entry("Παπαδόπουλος", "Γιώργος", "6941111111"),
                     entry("ΠΑΠΑΔΟΠΟΥΛΟΣ", "Νίκος", "2101111111"),
                     entry("παπαδοπούλου", "Ελένη", "6942222222"),
                     entry("Παπαδόπουλος", "Άννα", "2102222222"), entry("Αλφα", "Ζωή", "1"),
                     entry("Άλφα", "Ιωάννα", "2"), entry("Σωκράτης", " ", "3"),
                     entry("Müller", "Hans", "+49 1"), entry("MULLER", "Eva", "+49 2"),
                     entry("muller", "Max", "+49 3"), entry("Zorba", "Alexis", "ABC-1")});
    }

    void withoutTheExtensionTheShellCannotReadTheBook() {
        QProcess p;
        p.start(ZD_SQLITE3_SHELL, {m_book, QStringLiteral("PRAGMA integrity_check")});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(p.readAllStandardError().contains("no such collation sequence"));
    }

    // The tools list the entries in exactly the program's order, find exactly what the
    // program's search finds with the stored query's condition, and the file checks out.
    void toolsOrderAndMatchAsTheProgram_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("telephone");
        for (const char* tool : {"sqlite3", "python"}) {
            const QString t = QString::fromLatin1(tool);
            QTest::addRow("%s: accents and case", tool) << t << "ΠΑΠΑΔΟΠΟΥΛ"
                                                        << ""
                                                        << "";
            QTest::addRow("%s: three criteria", tool) << t << "παπα"
                                                      << "ν"
                                                      << "21";
            QTest::addRow("%s: final sigma", tool) << t << "σωκρατησ"
                                                   << ""
                                                   << "";
            QTest::addRow("%s: umlaut", tool) << t << "muller"
                                              << ""
                                              << "+49";
            QTest::addRow("%s: pattern characters", tool) << t << "[lm]?l*r"
                                                          << ""
                                                          << "#";
            QTest::addRow("%s: nothing asked", tool) << t << ""
                                                     << ""
                                                     << "";
        }
    }
    void toolsOrderAndMatchAsTheProgram() {
        QFETCH(QString, tool);
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(QString, telephone);

        const ToolRun check = runTool(tool, m_book, QStringLiteral("PRAGMA integrity_check"));
        QCOMPARE(check.lines, QStringList{"ok"});

        const ToolRun order = runTool(tool, m_book, columns + QStringLiteral("ORDER BY LastName"));
        QVERIFY2(order.exitCode == 0, qPrintable(order.errors));
        QCOMPARE(order.lines, programOrder(m_book));

        const auto pattern = [](const QString& part) { return "'*" + part + "*'"; };
        const ToolRun found = runTool(
            tool, m_book,
            columns + QStringLiteral("WHERE ( (LastName LIKE %1) AND (FirstName LIKE %2) AND "
                                     "( Telephone LIKE %3) ) ORDER BY LastName")
                          .arg(pattern(last), pattern(first), pattern(telephone)));
        QVERIFY2(found.exitCode == 0, qPrintable(found.errors));
        QCOMPARE(found.lines, programSearch(m_book, {last, first, telephone}));
    }

    // A pattern's "?" and list take one character as it is seen, also one that folds to two.
    void likeTakesCharactersAsSeen() {
        const ToolRun run = runTool(QStringLiteral("sqlite3"), m_book,
                                    QStringLiteral("SELECT 'Straße' LIKE 'stra?e', 'Straße' LIKE "
                                                   "'Stra[ß]e', 'ﬁx' LIKE '?x', 'Strasse' LIKE "
                                                   "'stra?e'"));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(run.lines, QStringList{"1|1|1|0"});
    }

    // An insert and an update through the shell keep the indexes right: the program lists and
    // finds the entries in their places, and a number that differs only in letter case is still a
    // duplicate.
    void shellWritesKeepTheIndexesRight() {
        const ToolRun writes = runTool(
            "sqlite3", m_book,
            "INSERT INTO Directory (Telephone, FirstName, LastName) VALUES ('77', 'Ίων', 'Βήτα');"
            "UPDATE Directory SET LastName = 'Ωμέγα' WHERE Telephone = '1';"
            "PRAGMA integrity_check;");
        QVERIFY2(writes.exitCode == 0, qPrintable(writes.errors));
        QCOMPARE(writes.lines, QStringList{"ok"});
        const QStringList order = programOrder(m_book);
        QVERIFY(order.contains("Βήτα|Ίων|77"));
        // The program's search (through its index) finds what the shell wrote and changed.
        QCOMPARE(programSearch(m_book, {"βητα", "", ""}), QStringList{"Βήτα|Ίων|77"});
        QCOMPARE(programSearch(m_book, {"ωμεγα", "", ""}), QStringList{"Ωμέγα|Ζωή|1"});
        QVERIFY(programSearch(m_book, {"αλφα", "ζωη", ""}).isEmpty());
        QCOMPARE(order.indexOf("Ωμέγα|Ζωή|1"), order.indexOf("Zorba|Alexis|ABC-1") - 4);
        QCOMPARE(runTool("python", m_book, columns + "ORDER BY LastName").lines, order);

        const ToolRun duplicate = runTool(
            "sqlite3", m_book,
            "INSERT INTO Directory (Telephone, FirstName, LastName) VALUES ('abc-1', 'x', 'y')");
        QVERIFY(duplicate.exitCode != 0);
        QVERIFY2(duplicate.errors.contains("UNIQUE constraint failed"),
                 qPrintable(duplicate.errors));
    }

    // A file whose indexes follow another ICU's order is refused by both tools, with the way
    // out, and left as it was.
    void refusesWhenTheIcuOrdersDifferently_data() {
        QTest::addColumn<QString>("tool");
        QTest::newRow("sqlite3") << "sqlite3";
        QTest::newRow("python") << "python";
    }
    void refusesWhenTheIcuOrdersDifferently() {
        QFETCH(QString, tool);
        QProcess p; // zd_properties has no index in the Greek order: plain SQLite writes it
        p.start(ZD_SQLITE3_SHELL, {m_book, QStringLiteral("UPDATE zd_properties SET Value = "
                                                          "'1.2.3.4' WHERE Name = "
                                                          "'CollatorVersion'")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const ToolRun refused =
            runTool(tool, m_book, "INSERT INTO Directory (Telephone, LastName) VALUES ('5', 'x')");
        QVERIFY(refused.exitCode != 0);
        QVERIFY2(refused.errors.contains("ICU collator version 1.2.3.4"),
                 qPrintable(refused.errors));
        QVERIFY2(refused.errors.contains("Open the phone book once"), qPrintable(refused.errors));
        QCOMPARE(programOrder(m_book).size(), 11);
    }
};

QTEST_GUILESS_MAIN(TestSqliteExtension)
#include "test_sqliteextension.moc"
