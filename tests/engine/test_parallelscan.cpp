// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A scan split among threads finds what the scan alone finds, over sparse and extreme rowids
// (and so does a test of the rows a search index names, split among threads),
// raises its failures as the scan alone does, keeps to the cases where every reader sees the
// same file, and leaves no lock behind.

#include "bookfixture.h"

#include "engine/sqlite/connection.h"
#include "engine/internal/dialect.h"
#include "engine/sqlite/dynaset.h"
#include "engine/sqlite/ordermap.h"
#include "engine/sqlite/parallelscan.h"
#include "engine/sqlite/rowletters.h"

#include <sqlite3.h>

using namespace engine;

namespace {

constexpr int bookRows = 60'000;

int execOutside(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Rows of Greek and Latin names, some without a first name, with rowids that are sparse and
// reach both ends of their range, or (`dense`) one after another as the engine gives them.
QByteArray fillSql(bool dense) {
    return QByteArray(R"sql(
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59999),
    lasts(k, name) AS (VALUES (0, 'Παπαδόπουλος'), (1, 'ΚΩΝΣΤΑΝΤΙΝΟΥ'), (2, 'Müller'),
        (3, 'Johnson'), (4, 'Οικονόμου'), (5, 'Anderson'), (6, 'Ξενάκη'), (7, 'Αλεξίου')),
    firsts(k, name) AS (VALUES (0, 'Γιώργος'), (1, 'Ελένη'), (2, 'Hans'), (3, 'Mary'),
        (4, 'Ιωάννης'))
    INSERT INTO People ("Primary", Telephone, FirstName, LastName)
    SELECT CASE WHEN %1 THEN i + 1
                WHEN i < 5 THEN -9223372036854775807 - 1 + i
                WHEN i > 59994 THEN 9223372036854775807 - (59999 - i)
                ELSE i * i * 1009 END,
           printf('2%06d', i),
           CASE WHEN i % 7 = 0 THEN NULL ELSE (SELECT name FROM firsts WHERE k = i % 5) END,
           (SELECT name FROM lasts WHERE k = i % 8)
    FROM n)sql")
        .replace("%1", dense ? "1" : "0");
}

struct ScanCondition {
    QString where; // translated
    QHash<QString, QVariant> parameters;
};

ScanCondition condition(const QString& where, const QString& a, const QString& b) {
    const Translation query = translate(
        QStringLiteral("PARAMETERS A TEXT, B TEXT; SELECT * FROM People WHERE %1").arg(where));
    const auto value = [](const QString& text) { return text.isNull() ? QVariant() : text; };
    return {query.where, {{QStringLiteral("A"), value(a)}, {QStringLiteral("B"), value(b)}}};
}

// What the scan alone finds, sorted.
std::vector<qint64> scannedAlone(Connection& connection, const ScanCondition& c) {
    Statement scan =
        connection.prepareQuery(QStringLiteral("SELECT rowid FROM People WHERE %1").arg(c.where));
    for (auto it = c.parameters.begin(); it != c.parameters.end(); ++it)
        scan.bindNamed(it.key(), it.value());
    std::vector<qint64> rows;
    while (scan.next())
        rows.push_back(scan.integer(0));
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::optional<std::vector<qint64>> scannedInParallel(Connection& connection, const ScanCondition& c,
                                                     const QString& table = "People") {
    std::optional<std::vector<qint64>> rows;
    connection.atomically([&] { rows = scanInParallel(connection, table, c.where, c.parameters); });
    if (rows)
        std::sort(rows->begin(), rows->end());
    return rows;
}

const ScanCondition anyName = condition(QStringLiteral("LastName LIKE A"), "*", {});

} // namespace

class TestParallelScan : public QObject {
    Q_OBJECT

private:
    BookFixture m_book;
    const QString m_dense = m_book.dir.filePath(QStringLiteral("dense.zdx"));
    std::shared_ptr<Connection> m_connection;

    // A copy of the book of its own, for a case that changes the file.
    QString copyOfBook(const QString& name) {
        const QString copy = m_book.dir.filePath(name);
        QFile::remove(copy);
        QFile::copy(m_book.file, copy);
        return copy;
    }

private slots:
    void initTestCase() {
        m_book.create()->Close();
        QFile::copy(m_book.file, m_dense);
        writeOutside(m_book.file, fillSql(false));
        writeOutside(m_dense, fillSql(true));
        writeOutside(m_book.file, "CREATE TABLE Few AS SELECT * FROM People LIMIT 100;"
                                  "CREATE TABLE Sparse (a); INSERT INTO Sparse (rowid, a) "
                                  "VALUES (1, 'a'), (1000000000000, 'b')");
        m_connection = Connection::open(m_book.file, false, false);
    }
    void cleanupTestCase() { m_connection.reset(); }

    void sameAsScanAlone_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("short pattern") << "LastName LIKE A"
                                       << "*ου*" << QString();
        QTest::newRow("three fields") << "(LastName LIKE A) AND (FirstName LIKE B) AND "
                                         "(Telephone LIKE \"*12*\")"
                                      << "*o*"
                                      << "*a*";
        QTest::newRow("a word in any field") << "(LastName LIKE A OR FirstName LIKE A OR "
                                                "Telephone LIKE A)"
                                             << "*γι*" << QString();
        QTest::newRow("Greek order") << "FirstName <= A"
                                     << "Μ" << QString();
        QTest::newRow("no first name") << "FirstName IS NULL" << QString() << QString();
        QTest::newRow("Null pattern") << "FirstName LIKE A" << QString() << QString();
        QTest::newRow("nothing") << "LastName LIKE A"
                                 << "*zzz*" << QString();
        QTest::newRow("every row") << "LastName LIKE A"
                                   << "*" << QString();
    }
    void sameAsScanAlone() {
        QFETCH(QString, where);
        QFETCH(QString, a);
        QFETCH(QString, b);
        const ScanCondition c = condition(where, a, b);
        const std::optional<std::vector<qint64>> rows = scannedInParallel(*m_connection, c);
        QVERIFY(rows);
        const std::vector<qint64> alone = scannedAlone(*m_connection, c);
        QCOMPARE(*rows, alone);
        // The same test of every third row only, as of the rows the search index names.
        std::vector<qint64> named;
        Statement all = m_connection->prepare("SELECT rowid FROM People ORDER BY rowid");
        for (int i = 0; all.next(); ++i)
            if (i % 3 == 0)
                named.push_back(all.integer(0));
        std::optional<std::vector<qint64>> tested;
        ENGINE_OK(m_connection->atomically([&] {
            tested = testInParallel(*m_connection, "People", c.where, c.parameters, named);
        }));
        QVERIFY(tested);
        std::sort(tested->begin(), tested->end());
        std::vector<qint64> expected;
        std::set_intersection(alone.begin(), alone.end(), named.begin(), named.end(),
                              std::back_inserter(expected));
        QCOMPARE(*tested, expected);
    }

    // Rows the letters tell to lack what a pattern asks are passed over, and only they: a row
    // past the letters known is tested as every row was.
    void lettersPassOverRows_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("halfKnown");
        QTest::newRow("two letters") << "*ου*" << false;
        QTest::newRow("one letter, half the rows known") << "*γ*" << true;
        QTest::newRow("runs between wildcards") << "*α?ξ*" << false;
    }
    void lettersPassOverRows() {
        QFETCH(QString, pattern);
        QFETCH(bool, halfKnown);
        const auto dense = Connection::open(m_dense, false, false);
        const ScanCondition c =
            condition(QStringLiteral("(LastName LIKE A OR FirstName LIKE A OR Telephone LIKE A)"),
                      pattern, {});
        std::optional<std::vector<Letters>> letters;
        std::optional<std::vector<qint64>> rows;
        ENGINE_OK(dense->atomically([&] {
            letters = readRowLetters(*dense, "People", {"LastName", "FirstName", "Telephone"});
            QVERIFY(letters);
            if (halfKnown)
                letters->resize(letters->size() / 2);
            const LetterTest test{&*letters, letterNeed(pattern)->letters};
            rows = scanInParallel(*dense, "People", c.where, c.parameters, &test);
        }));
        QVERIFY(rows);
        std::sort(rows->begin(), rows->end());
        QCOMPARE(*rows, scannedAlone(*dense, c));
    }

    void failsAsTheScanAlone() {
        const ScanCondition malformed = condition(QStringLiteral("LastName LIKE A"), "[abc", {});
        QString alone;
        const int number = engineErrorOf([&] { scannedAlone(*m_connection, malformed); }, &alone);
        QCOMPARE(number, Err::Syntax);
        QString split;
        QCOMPARE(engineErrorOf([&] { scannedInParallel(*m_connection, malformed); }, &split),
                 number);
        QCOMPARE(split, alone);
        QCOMPARE(errors().last().Description, alone);       // raised on this thread
        QVERIFY(scannedInParallel(*m_connection, anyName)); // and the readers work on
    }

    void leavesNoLock() {
        QVERIFY(scannedInParallel(*m_connection, anyName));
        sqlite3* writer = openOutside(m_book.file);
        QCOMPARE(execOutside(writer, "BEGIN EXCLUSIVE"), SQLITE_OK);
        execOutside(writer, "ROLLBACK");
        sqlite3_close(writer);
    }

    // A search whose criteria the index cannot narrow: the threads' rows, in the query's order.
    void searchInTheQueryOrder_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("mapRead"); // else the rows are sorted by their last names
        for (const bool mapRead : {true, false}) {
            const char* how = mapRead ? "by the order map" : "before the map is read";
            QTest::addRow("two short criteria, %s", how) << "*o*"
                                                         << "*a*" << mapRead;
            QTest::addRow("Greek, %s", how) << "*ου*"
                                            << "*ι*" << mapRead;
            QTest::addRow("every first name, %s", how) << "*"
                                                       << "*?*" << mapRead;
        }
    }
    void searchInTheQueryOrder() {
        QFETCH(QString, last);
        QFETCH(QString, first);
        const auto connection = Connection::open(m_dense, false, false);
        const Translation find = translate(
            QStringLiteral("PARAMETERS Last TEXT, First TEXT; SELECT * FROM People WHERE (LastName "
                           "LIKE Last) AND (FirstName LIKE First) ORDER BY LastName"));
        const QHash<QString, QVariant> parameters{{"Last", last}, {"First", first}};
        Statement ordered = connection->prepareQuery(
            QStringLiteral("SELECT rowid FROM People WHERE %1 ORDER BY LastName, rowid")
                .arg(find.where));
        ordered.bindNamed("Last", last);
        ordered.bindNamed("First", first);
        QList<QByteArray> expected;
        while (ordered.next())
            expected << QByteArray::number(ordered.integer(0));
        // What the set stands on: the order map, read, serves it, and the threads read. Without
        // it, the set's own first look at the map starts reading it and finds none yet.
        QFETCH(bool, mapRead);
        if (mapRead) {
            readOrderMapAhead(*connection, find);
            connection->derived().orderMapReading()->map.wait();
        }
        connection->atomically([&] {
            if (mapRead)
                QVERIFY(queryOrderMap(*connection, find));
            QVERIFY(scanInParallel(*connection, "People", find.where, parameters));
        });
        QCOMPARE(bool(connection->derived().orderMap()), mapRead);
        Dynaset rows(connection, find, parameters);
        QList<QByteArray> found;
        for (; !rows.Eof(); rows.MoveNext())
            found << rows.Bookmark();
        QCOMPARE(found.size(), expected.size());
        QCOMPARE(found, expected);
    }

    // Each a case in which a reader might not see what `connection` sees, or the threads would
    // read more than the scan alone.
    void refused_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("journal");
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<bool>("inTransaction");
        const QString any = QStringLiteral("LastName LIKE A");
        QTest::newRow("a small table") << "Few" << any << "DELETE" << false << false << true;
        QTest::newRow("few rows far apart") << "Sparse"
                                            << "a LIKE A"
                                            << "DELETE" << false << false << true;
        QTest::newRow("an index reaches the rows") << "People"
                                                   << "LastName <= A"
                                                   << "DELETE" << false << false << true;
        QTest::newRow("write-ahead mode") << "People" << any << "WAL" << false << false << true;
        QTest::newRow("held exclusively") << "People" << any << "DELETE" << true << false << true;
        QTest::newRow("a write of its own open")
            << "People" << any << "DELETE" << false << true << true;
        QTest::newRow("outside a transaction")
            << "People" << any << "DELETE" << false << false << false;
    }
    void refused() {
        QFETCH(QString, table);
        QFETCH(QString, where);
        QFETCH(QString, journal);
        QFETCH(bool, exclusive);
        QFETCH(bool, writing);
        QFETCH(bool, inTransaction);
        const QString file = copyOfBook(QStringLiteral("refused.zdx"));
        writeOutside(file, "PRAGMA journal_mode=" + journal.toLatin1());
        const auto connection = Connection::open(file, exclusive, false);
        const ScanCondition c = condition(where, "*", {});
        std::optional<std::vector<qint64>> rows;
        const auto scan = [&] {
            if (writing)
                connection->exec("DELETE FROM People WHERE rowid = 100900");
            rows = scanInParallel(*connection, table, c.where, c.parameters);
        };
        if (inTransaction)
            connection->atomically(scan);
        else
            scan();
        QVERIFY(!rows);
    }

    // Another process waits to commit: a reader would wait for it, and the scan alone reads
    // on under the caller's lock.
    void refusedWhileAWriterWaits() {
        const QString file = copyOfBook(QStringLiteral("waiting.zdx"));
        const auto connection = Connection::open(file, false, false);
        QVERIFY(scannedInParallel(*connection, anyName)); // its readers are open
        sqlite3* writer = openOutside(file);
        connection->atomically([&] {
            QVERIFY(scanInParallel(*connection, "People", anyName.where, anyName.parameters));
            QCOMPARE(execOutside(writer, "BEGIN IMMEDIATE"), SQLITE_OK);
            QCOMPARE(execOutside(writer, "DELETE FROM People WHERE rowid = 100900"), SQLITE_OK);
            QCOMPARE(execOutside(writer, "COMMIT"), SQLITE_BUSY); // waiting for our lock
            QVERIFY(!scanInParallel(*connection, "People", anyName.where, anyName.parameters));
        });
        QCOMPARE(execOutside(writer, "COMMIT"), SQLITE_OK);
        sqlite3_close(writer);
        const std::optional<std::vector<qint64>> rows = scannedInParallel(*connection, anyName);
        QVERIFY(rows);
        QCOMPARE(rows->size(), size_t(bookRows - 1)); // the readers see the commit
    }
};

QTEST_GUILESS_MAIN(TestParallelScan)
#include "test_parallelscan.moc"
