// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The search index: a search through it finds exactly what a scan with the engine's LIKE
// finds, stays in step with the engine's writes, notices the writes of other programs, and
// comes to an older file without one; the full list read by pages keeps its positions.

#include "bookfixture.h"

#include "engine/derived/readingspause.h"
#include "engine/sqlite/connection.h"
#include "engine/internal/dialect.h"
#include "engine/sqlite/dynaset.h"
#include "engine/sqlite/ordermap.h"
#include "engine/sqlite/rowletters.h"
#include "engine/sqlite/rowlettersreading.h"
#include "engine/sqlite/searchindex.h"
#include "engine/sqlite/storedletters.h"
#include "engine/sqlite/storedorder.h"

#include <QtEndian>
#include <sqlite3.h>

using namespace engine;

namespace {

const QStringList lastNames = {"Παπαδόπουλος", "ΠΑΠΑΔΟΠΟΥΛΟΥ", "Κωνσταντίνου", "Καραμανλής",
                               "Müller",       "Mueller",      "Johnson",      "Anderson",
                               "Ξενάκη",       "Οικονόμου"};
const QStringList firstNames = {"Γιώργος", "Ελένη", "Hans", "Mary", "Ιωάννης"};

// Last name and telephone of every row, in the set's order: rows alike by name must keep
// the order of their keys.
QStringList rowsOf(Recordset& rows) {
    QStringList names;
    for (; !rows.Eof(); rows.MoveNext())
        names << rows.Value("LastName").toString() + ' ' + rows.Value("Telephone").toString();
    return names;
}

// The rows the stored query "Find" gives for the two patterns, in its order.
QStringList found(Database& db, const QString& last, const QString& first) {
    const auto query = db.QueryDefs("Find");
    query->SetParameter("Last", last);
    query->SetParameter("First", first);
    const auto rows = query->OpenRecordset();
    const int count = rows->RecordCount();
    QStringList names = rowsOf(*rows);
    if (names.size() != count)
        names << QStringLiteral("count %1").arg(count);
    return names;
}

// The start of what "Find" gives for the two patterns, at least `rows` of it.
QStringList foundFirst(Database& db, const QString& last, const QString& first, int rows) {
    const auto query = db.QueryDefs("Find");
    query->SetParameter("Last", last);
    query->SetParameter("First", first);
    const auto set = query->openFirstRows(rows);
    return rowsOf(*set);
}

// The same condition as a scan: a condition with texts in it is no LIKE of parameters, so
// the index is not asked.
QStringList scanned(Database& db, const QString& last, const QString& first) {
    const auto rows = db.OpenRecordset(
        QStringLiteral("SELECT * FROM People WHERE (LastName LIKE \"%1\") AND (FirstName LIKE "
                       "\"%2\") ORDER BY LastName")
            .arg(last, first));
    return rowsOf(*rows);
}

// A word in either name, as the list of entries filters: through the engine's search, and as a
// scan (a condition with texts in it is no LIKE of parameters).
const QString eitherName = QStringLiteral(
    "(LastName LIKE %1 OR FirstName LIKE %1) AND (LastName LIKE %2 OR FirstName LIKE %2)");

QStringList namesOf(std::unique_ptr<Recordset> rows) {
    QStringList found;
    for (; !rows->Eof(); rows->MoveNext())
        found << rows->Value("LastName").toString() + ' ' + rows->Value("FirstName").toString();
    return found;
}

QStringList foundInEither(Database& db, const QString& word, const QString& other = "*") {
    const auto query =
        db.temporaryQueryDef("PARAMETERS W TEXT, V TEXT; SELECT * FROM People WHERE " +
                             eitherName.arg("W", "V") + " ORDER BY LastName");
    query->SetParameter("W", word);
    query->SetParameter("V", other);
    return namesOf(query->OpenRecordset());
}

QStringList scannedInEither(Database& db, const QString& word, const QString& other = "*") {
    return namesOf(db.OpenRecordset("SELECT * FROM People WHERE " +
                                    eitherName.arg('"' + word + '"', '"' + other + '"') +
                                    " ORDER BY LastName"));
}

bool hasIndexTable(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = 'zd_search'", -1, &statement,
                       nullptr);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return found;
}

// One value of the engine's properties, read as another program would.
QByteArray propertyOutside(const QString& file, const QByteArray& name) {
    sqlite3* db = openOutside(file);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT Value FROM zd_properties WHERE Name = ?1", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    QByteArray value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                           sqlite3_column_bytes(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// The file's change counter, big-endian at offset 24 of its header.
qint64 changeCounterOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = f.read(28);
    return header.size() < 28 ? -1 : qint64(qFromBigEndian<quint32>(header.constData() + 24));
}

// Whether the next opening finds the order and the letters kept, in step and sealed.
bool orderAndLettersKept(const QString& file) {
    const auto connection = Connection::open(file, false, false);
    bool kept = false;
    connection->atomically([&] {
        kept = readStoredOrder(*connection, "People", "LastName") &&
               readStoredLetters(*connection, "People", {"LastName", "FirstName"});
    });
    return kept;
}

// A first piece of the stored order or letters changed as a damaged or hostile file would have
// it, with both headings given the change counter that the write leaves.
void damageStored(const QString& file, const QString& damage) {
    const QByteArray name = damage.startsWith("letters") ? "StoredLetters" : "StoredOrder";
    QByteArray piece = propertyOutside(file, name + " 0");
    QList<QByteArray> heading = propertyOutside(file, name).split('\n');
    QList<QByteArray> other =
        propertyOutside(file, name == "StoredOrder" ? "StoredLetters" : "StoredOrder").split('\n');
    QVERIFY(piece.size() > 8 && heading.size() > 2 && other.size() > 2);
    if (damage == "twice")
        piece.replace(4, 4, piece.mid(0, 4));
    else if (damage == "short" || damage == "letters short")
        piece.chop(5);
    else if (damage == "far")
        piece.replace(0, 4, QByteArray("\xff\xff\xff\x7f"));
    else if (damage == "more rows")
        heading[2] = QByteArray::number(heading[2].toLongLong() + 70'000);
    else if (damage == "letters of fewer rows")
        heading[2] = "1";
    else if (damage == "letters of far more rows")
        heading[2] = "1000000000000";
    // One transaction: its commit raises the counter by one.
    heading[1] = other[1] = QByteArray::number(changeCounterOf(file) + 1);
    writeOutside(file, "BEGIN; UPDATE zd_properties SET Value = x'" + piece.toHex() +
                           "' WHERE Name = '" + name + " 0'; UPDATE zd_properties SET Value = '" +
                           heading.join('\n') + "' WHERE Name = '" + name +
                           "'; UPDATE zd_properties SET Value = '" + other.join('\n') +
                           "' WHERE Name = '" +
                           (name == "StoredOrder" ? "StoredLetters" : "StoredOrder") + "'; COMMIT");
}

} // namespace

class SearchIndexTest : public QObject {
    Q_OBJECT

private:
    BookFixture m_book;
    std::unique_ptr<Database> m_db;

    void fill() {
        m_db = m_book.create();
        m_db->BeginTrans();
        for (int i = 0; i < 200; ++i)
            BookFixture::add(*m_db, lastNames[i % lastNames.size()], QString::number(1000 + i),
                             i % 7 == 0 ? QString() : firstNames[i % firstNames.size()]);
        m_db->CommitTrans();
    }

private slots:
    void init() { fill(); }
    void cleanup() {
        m_db.reset();
        QFile::remove(m_book.file);
    }

    void sameAsScan_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::newRow("accents and case") << "*παπαδοπ*"
                                          << "*";
        QTest::newRow("final sigma") << "*ΟΠΟΥΛΟΣ"
                                     << "*";
        QTest::newRow("two criteria") << "*ανλη*"
                                      << "*γιωρ*";
        QTest::newRow("umlaut") << "*MÜLL*"
                                << "*";
        QTest::newRow("runs between wildcards") << "*jo?nso*"
                                                << "*";
        QTest::newRow("character list") << "*[κξ]εν*"
                                        << "*";
        QTest::newRow("negated list") << "*ou[!λ]*"
                                      << "*";
        QTest::newRow("short criteria scan") << "*ou*"
                                             << "*a*";
        QTest::newRow("every entry with a first name") << "*"
                                                       << "*";
        QTest::newRow("nothing") << "*zzz*"
                                 << "*";
        QTest::newRow("whole value") << "anderson"
                                     << "HANS";
        QTest::newRow("found exactly, of three characters") << "*ΚΑΡ*"
                                                            << "*";
        QTest::newRow("found exactly, in both fields") << "*ουλος*"
                                                       << "*ργο*";
    }
    // The start of the result alone is the result's start, of at least the rows asked for.
    void sameAsScan() {
        QFETCH(QString, last);
        QFETCH(QString, first);
        const QStringList expected = scanned(*m_db, last, first);
        QCOMPARE(found(*m_db, last, first), expected);
        for (const int rows : {1, 7}) {
            const QStringList start = foundFirst(*m_db, last, first, rows);
            QVERIFY(start.size() >= std::min(qsizetype(rows), expected.size()));
            QCOMPARE(start, expected.mid(0, start.size()));
        }
    }

    // "?" and a list take one character as the user sees it, also where the index or the
    // letters choose the rows to test: "ß" and "ﬁ" fold to two.
    void characterThatFoldsToTwo_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");
        QTest::newRow("by the index") << "*stra?e*"
                                      << "Straße";
        QTest::newRow("by the index, a list") << "*stra[ß]e*"
                                              << "Straße";
        QTest::newRow("by the letters") << "?x"
                                        << "ﬁx";
    }
    void characterThatFoldsToTwo() {
        QFETCH(QString, last);
        QFETCH(QString, name);
        int telephone = 9000;
        for (const char* added : {"Straße", "Strasse", "ﬁx", "ﬁxe"})
            ENGINE_OK(BookFixture::add(*m_db, added, QString::number(++telephone)));
        const QStringList rows = found(*m_db, last, "*");
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows)
            QVERIFY2(row.startsWith(name + ' '), qPrintable(row));
        QCOMPARE(rows, scanned(*m_db, last, "*"));
    }

    // Words that may stand in either field, as the list of entries filters: the same rows as
    // a scan, whether the index narrows them or not.
    void orGroupsSameAsScan_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("other");
        QTest::newRow("in either field") << "*γιωρ*"
                                         << "*";
        QTest::newRow("two words") << "*παπαδ*"
                                   << "*γιωρ*";
        QTest::newRow("one word too short to narrow") << "*ou*"
                                                      << "*ανλη*";
        QTest::newRow("its runs spread over the fields") << "*παπ*γιω*"
                                                         << "*";
        QTest::newRow("nothing") << "*zzz*"
                                 << "*";
        // Too short for the index: found by the letters each row holds.
        QTest::newRow("one letter") << "*Π*"
                                    << "*π*";
        QTest::newRow("one letter in each word") << "*ά*"
                                                 << "*ς*";
        QTest::newRow("two letters") << "*ou*"
                                     << "*";
        QTest::newRow("one letter, with a pattern") << "*κ*"
                                                    << "*[!ρ]*";
        QTest::newRow("one letter no row holds") << "*β*"
                                                 << "*";
    }
    void orGroupsSameAsScan() {
        QFETCH(QString, word);
        QFETCH(QString, other);
        QCOMPARE(foundInEither(*m_db, word, other), scannedInEither(*m_db, word, other));
    }

    // What a value must hold to match a pattern, as the letters tell it: a row's letters are
    // those of its folded text, so a pattern asks for its characters folded too.
    void letterNeeds_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("holds"); // a value of just what it asks
        QTest::addColumn<QString>("lacks"); // a value short of it
        QTest::addColumn<bool>("exact");
        QTest::newRow("a capital") << "*Π*"
                                   << "π"
                                   << "ρ" << true;
        QTest::newRow("an accent") << "*Ά*"
                                   << "α"
                                   << "ο" << true;
        QTest::newRow("final sigma") << "*ς*"
                                     << "σ"
                                     << "τ" << true;
        QTest::newRow("a Latin letter with umlaut") << "*Ü*"
                                                    << "u"
                                                    << "y" << true;
        QTest::newRow("a digit") << "*7*"
                                 << "7"
                                 << "1" << true;
        QTest::newRow("two letters") << "*πα*"
                                     << "απ"
                                     << "π" << false;
        QTest::newRow("folded to two letters") << "*ß*"
                                               << "s"
                                               << "z" << false;
        QTest::newRow("runs between wildcards") << "κ?ρ*"
                                                << "ρκ"
                                                << "κ" << false;
        QTest::newRow("a list asks nothing") << "*[αβ]*"
                                             << ""
                                             << "" << false;
        QTest::newRow("a letter without a bit") << "*ø*"
                                                << ""
                                                << "" << false;
    }
    void letterNeeds() {
        QFETCH(QString, pattern);
        QFETCH(QString, holds);
        QFETCH(QString, lacks);
        QFETCH(bool, exact);
        const std::optional<LetterNeed> need = letterNeed(pattern);
        QVERIFY(need);
        QCOMPARE(need->letters, lettersOfText(holds.toStdString()));
        if (!lacks.isEmpty())
            QVERIFY((lettersOfText(lacks.toStdString()) & need->letters) != need->letters);
        QCOMPARE(need->exact, exact);
        QVERIFY(!letterNeed("*[β*"));
    }

    // The index narrows a search of three characters or more to the rows that hold them.
    void candidatesAreNarrowed() {
        const auto opened = Connection::open(m_book.file, false, true);
        Connection& connection = *opened;
        const auto candidates = searchCandidates(connection, "People", {{"LastName", "*ξεν*"}});
        QVERIFY(candidates);
        QCOMPARE(int(candidates->size()), 20);
        QVERIFY(!searchCandidates(connection, "People", {{"LastName", "*ξε*"}}));
    }

    void keptInStepWithEdits() {
        const auto rows = m_db->OpenRecordset(peopleSource);
        rows->Edit();
        rows->SetValue("LastName", "Ζαφειρίου");
        ENGINE_OK(rows->Update());
        rows->MoveLast();
        ENGINE_OK(rows->Delete());
        rows->AddNew();
        rows->SetValue("LastName", "Ζαφειράκη");
        rows->SetValue("Telephone", "5");
        rows->SetValue("FirstName", "Ελένη");
        ENGINE_OK(rows->Update());
        QCOMPARE(found(*m_db, "*ζαφειρ*", "*").size(), 2);
        QCOMPARE(found(*m_db, "*Οικον*", "*"), scanned(*m_db, "*οικον*", "*"));
        QCOMPARE(found(*m_db, "*mül*", "*"), scanned(*m_db, "*mül*", "*"));
    }

    // A new row's entry is made from the texts written, unless its column stores them
    // otherwise: declared by another program with a number's type, it keeps "1e3" as 1000.
    void newRowAsStored() {
        m_db.reset();
        writeOutside(m_book.file, "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = "
                                  "replace(sql, '\"FirstName\" TEXT', '\"FirstName\" INTEGER') "
                                  "WHERE name = 'People'");
        m_db = m_book.openShared();
        m_db->updateSearchIndex({});
        BookFixture::add(*m_db, "Ζαχαρίου", "7", "1e3");
        QCOMPARE(found(*m_db, "*", "*000*"), QStringList{"Ζαχαρίου 7"});
        QCOMPARE(found(*m_db, "*", "*1e3*"), QStringList());
    }

    // Writes after a search has read the book's order: each later search still gives the
    // rows and the order of a scan, whether the order followed the write or was read anew.
    void orderFollowsWrites_data() {
        QTest::addColumn<QString>("writes");
        QTest::newRow("edit, insert, delete") << "edit insert delete";
        QTest::newRow("edit to a Null first name") << "unname";
        QTest::newRow("bulk load") << "bulk";
        QTest::newRow("rolled back") << "rollback";
        QTest::newRow("by another connection") << "other";
    }
    void orderFollowsWrites() {
        QFETCH(QString, writes);
        QVERIFY(!found(*m_db, "*ουλο*", "*").isEmpty());
        QVERIFY(!foundInEither(*m_db, "*ω*", "*ω*").isEmpty()); // and the rows' letters
        const auto rows = m_db->OpenRecordset(peopleSource);
        const auto insert = [&](const QString& last, const QString& tele) {
            rows->AddNew();
            rows->SetValue("LastName", last);
            rows->SetValue("Telephone", tele);
            rows->SetValue("FirstName", "Ελένη");
            ENGINE_OK(rows->Update());
        };
        for (const QString& write : writes.split(' ')) {
            if (write == "edit" || write == "unname") {
                rows->moveTo(50);
                rows->Edit();
                rows->SetValue("LastName", "Ωραιοπούλου");
                if (write == "unname")
                    rows->SetValue("FirstName", QVariant());
                ENGINE_OK(rows->Update());
            } else if (write == "insert") {
                insert("Αθανασούλου", "7001");
            } else if (write == "delete") {
                rows->moveTo(120);
                ENGINE_OK(rows->Delete());
            } else if (write == "bulk" || write == "rollback") {
                m_db->BeginTrans();
                insert("Βουλούλου", "7002");
                insert("Γουλόπουλος", "7003");
                write == "bulk" ? m_db->CommitTrans() : m_db->Rollback();
            } else if (write == "other") {
                const auto other = m_book.openShared();
                BookFixture::add(*other, "Δουλούλου", "7004");
            }
        }
        for (const char* last : {"*ουλο*", "*πουλ*", "*αθα*", "*ουλ*", "*ω*", "*θ*"})
            QCOMPARE(found(*m_db, last, "*"), scanned(*m_db, last, "*"));
        for (const char* word : {"*ω*", "*β*", "*δ*", "*ε*"})
            QCOMPARE(foundInEither(*m_db, word, word), scannedInEither(*m_db, word, word));
    }

    // The order read ahead in a thread is the book's order when it is taken, also after a
    // write made since (a write of the connection's own keeps it in step); a connection closed
    // while it is read does not wait for it.
    void orderReadAhead_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing") << "";
        QTest::newRow("a write") << "write";
        QTest::newRow("closed") << "close";
        QTest::newRow("kept in the file") << "stored";
        QTest::newRow("a write of its own, kept in step") << "own write";
    }
    void orderReadAhead() {
        QFETCH(QString, meanwhile);
        if (meanwhile == "stored") { // by the last connection's closing
            QVERIFY(!found(*m_db, "*ουλο*", "*").isEmpty());
            m_db = m_book.openShared();
        }
        const auto connection = Connection::open(m_book.file, false, false);
        const Translation query = translate(peopleSource);
        readOrderMapAhead(*connection, query);
        QVERIFY(connection->derived().orderMapReading());
        QCOMPARE(connection->derived().orderMapReading()->stored, meanwhile == "stored");
        QVERIFY(connection->derived().rowLettersReading());
        if (meanwhile == "close") {
            connection->close();
            QVERIFY(!connection->derived().orderMapReading());
            QVERIFY(!connection->derived().rowLettersReading());
            return;
        }
        connection->derived().orderMapReading()->map.wait();
        connection->derived().rowLettersReading()->letters.wait();
        if (meanwhile == "write")
            BookFixture::add(*m_db, "Αα", "7005");
        if (meanwhile == "own write") {
            const ReadingsPause pause(*connection); // as every write of the engine's own
            connection->atomically([&] {
                connection->exec("INSERT INTO People (LastName, Telephone) VALUES ('Αα', '7006')");
                keepOrderMap(*connection, "People", connection->lastInsertRowId());
            });
            QVERIFY(
                connection->derived().orderMap()); // followed the row, not left to be read again
        }
        std::vector<qint64> ordered, withOmega;
        connection->atomically([&] {
            const OrderMap* map = queryOrderMap(*connection, query);
            QVERIFY(map);
            std::vector<qint64> all;
            for (qint64 rowid = 0; rowid < 1000; ++rowid)
                all.push_back(rowid);
            ordered = map->ordered(all);
            QVERIFY(withRowLetters(*connection));
            withOmega = map->rowsWith(lettersOfText("ω"));
        });
        QVERIFY(!connection->derived().orderMapReading());
        QVERIFY(!connection->derived().rowLettersReading());
        const auto rowsOf = [&](const char* sql) {
            std::vector<qint64> rows;
            Statement walk = connection->prepare(sql);
            while (walk.next())
                rows.push_back(walk.integer(0));
            return rows;
        };
        QCOMPARE(ordered, rowsOf("SELECT rowid FROM People ORDER BY LastName, rowid"));
        QCOMPARE(withOmega, rowsOf("SELECT rowid FROM People WHERE LastName LIKE '*ω*' OR "
                                   "FirstName LIKE '*ω*' ORDER BY LastName, rowid"));
    }

    // A save of a record set neither waits on the readings ahead of its own connection nor
    // loses them: with no wait for a lock allowed, a reader still holding the file would fail
    // the commit; the order is read on after it, and is the book's order with the save.
    void saveSettlesReadings() {
        const auto connection = Connection::open(m_book.file, false, false);
        const Translation query = translate(peopleSource);
        Dynaset rows(connection, query, {});
        readOrderMapAhead(*connection, query);
        QVERIFY(connection->derived().orderMapReading());
        connection->exec("PRAGMA busy_timeout = 0");
        rows.MoveFirst();
        rows.Edit();
        rows.SetValue("LastName", "Ωωω");
        ENGINE_OK(rows.Update());
        QVERIFY(connection->derived().orderMap() || connection->derived().orderMapReading());
        std::vector<qint64> ordered;
        const auto mapRead = [&] {
            bool read = false;
            connection->atomically([&] {
                if (const OrderMap* map = queryOrderMap(*connection, query)) {
                    ordered.clear();
                    for (size_t place = 0; place < map->size(); ++place)
                        ordered.push_back(map->rowidAt(place));
                    read = true;
                }
            });
            return read;
        };
        QTRY_VERIFY(mapRead());
        std::vector<qint64> walked;
        Statement walk = connection->prepare("SELECT rowid FROM People ORDER BY LastName, rowid");
        while (walk.next())
            walked.push_back(walk.integer(0));
        QCOMPARE(ordered, walked);
    }

    // The order a connection held when it closed is what the next opening finds stored, while
    // nothing has written to the file since; a stored order made stale, damaged or hostile is
    // not used, and searches and counts stay those of the file.
    void orderStoredForNextOpening_data() {
        QTest::addColumn<QString>("since");
        QTest::addColumn<bool>("orderUsed");
        QTest::addColumn<bool>("lettersUsed");
        QTest::newRow("nothing") << "" << true << true;
        QTest::newRow("another program's write") << "outside" << false << false;
        QTest::newRow("the engine's write") << "engine" << false << false;
        // Written by another program, with the change counter it leaves: without this user's
        // seal, neither the damaged nor the untouched structure is the engine's own work.
        QTest::newRow("a row in two places") << "twice" << false << false;
        QTest::newRow("a piece cut short") << "short" << false << false;
        QTest::newRow("a rowid far off") << "far" << false << false;
        QTest::newRow("more rows than the table can hold") << "more rows" << false << false;
        QTest::newRow("letters cut short") << "letters short" << false << false;
        QTest::newRow("letters of fewer rows than the table's")
            << "letters of fewer rows" << false << false;
        QTest::newRow("letters of far more rows than stored")
            << "letters of far more rows" << false << false;
    }
    void orderStoredForNextOpening() {
        QFETCH(QString, since);
        QFETCH(bool, orderUsed);
        QFETCH(bool, lettersUsed);
        // The searches read the map and the rows' letters.
        QVERIFY(!found(*m_db, "*ουλο*", "*").isEmpty());
        QVERIFY(!foundInEither(*m_db, "*ω*", "*ω*").isEmpty());
        m_db.reset();
        if (since == "outside")
            writeOutside(m_book.file, "UPDATE People SET LastName = 'Ωμέγα' WHERE rowid = 3");
        else if (since == "engine")
            BookFixture::add(*m_book.openShared(), "Αα", "7006");
        else if (!since.isEmpty())
            damageStored(m_book.file, since);
        const auto connection = Connection::open(m_book.file, false, false);
        std::optional<OrderMap> stored;
        std::optional<qint64> count;
        std::optional<std::vector<Letters>> letters, walkedLetters;
        connection->atomically([&] {
            stored = readStoredOrder(*connection, "People", "LastName");
            count = storedRowCount(*connection, "People");
            letters = readStoredLetters(*connection, "People", {"LastName", "FirstName"});
            walkedLetters = readRowLetters(*connection, "People", {"LastName", "FirstName"});
        });
        QCOMPARE(stored.has_value(), orderUsed);
        QCOMPARE(letters.has_value(), lettersUsed);
        std::vector<qint64> walked;
        {
            Statement walk =
                connection->prepare("SELECT rowid FROM People ORDER BY LastName, rowid");
            while (walk.next())
                walked.push_back(walk.integer(0));
        }
        if (orderUsed) {
            std::vector<qint64> places;
            for (size_t place = 0; place < stored->size(); ++place)
                places.push_back(stored->rowidAt(place));
            QCOMPARE(places, walked);
            QCOMPARE(count, std::optional<qint64>(200));
        }
        if (lettersUsed)
            QCOMPARE(*letters, *walkedLetters);
        connection->close();
        m_db = m_book.openShared();
        for (const char* last : {"*ουλο*", "*ωμεγ*", "*αα*", "*ω*"})
            QCOMPARE(found(*m_db, last, "*"), scanned(*m_db, last, "*"));
        QCOMPARE(foundInEither(*m_db, "*ω*", "*μ*"), scannedInEither(*m_db, "*ω*", "*μ*"));
        QCOMPARE(m_db->OpenRecordset(peopleSource)->RecordCount(), int(walked.size()));
    }

    // A load of rows drops the map it cannot follow; the map is read again after its commit,
    // and a close straight after waits for it: the next opening finds the order and the
    // letters kept.
    void orderKeptAfterALoad() {
        // An entry numbered far past the others makes the book a large one, whose order is read
        // in a thread.
        writeOutside(
            m_book.file,
            "INSERT INTO People (rowid, LastName, Telephone) VALUES (60000, 'Ωμέγας', '9')");
        m_db.reset();
        {
            const auto connection = Connection::open(m_book.file, false, false);
            const Translation query = translate(peopleSource);
            Dynaset rows(connection, query, {});
            readOrderMapAhead(*connection, query);
            connection->derived().orderMapReading()->map.wait();
            connection->derived().rowLettersReading()->letters.wait();
            connection->atomically([&] {
                QVERIFY(queryOrderMap(*connection, query));
                QVERIFY(withRowLetters(*connection));
            });
            const ReadingsPause pause(*connection); // as the load's transaction holds one
            connection->exec("BEGIN IMMEDIATE");
            for (const char* telephone : {"7001", "7002"}) {
                rows.AddNew();
                rows.SetValue("LastName", "Ζαχαρίου");
                rows.SetValue("Telephone", telephone);
                ENGINE_OK(rows.Update());
            }
            connection->exec("COMMIT");
        }
        QVERIFY(orderAndLettersKept(m_book.file));
    }

    // A book's first load, too small to leave its order indexes to the commit and made before
    // any order was read (an import into a new book), leaves the order and letters kept.
    void orderKeptAfterAFirstLoad() {
        m_db.reset();
        {
            const auto db = m_book.openShared();
            const auto rows = db->OpenRecordset(peopleSource); // small yet: nothing read ahead
            db->BeginTrans();
            for (qint64 i = 0; i < orderMapAheadRows; ++i) {
                rows->AddNew();
                rows->SetValue("LastName", QStringLiteral("Όνομα %1").arg((i * 7919) % 1000));
                rows->SetValue("Telephone", QStringLiteral("load %1").arg(i)); // unique
                ENGINE_OK(rows->Update());
            }
            db->CommitTrans();
            db->Close();
        }
        QVERIFY(orderAndLettersKept(m_book.file));
    }

    // After another program's write, the index made again on opening brings the order and the
    // letters with it: the first search finds them read, and a close straight after keeps them.
    void orderReadWithTheRebuiltIndex() {
        m_db.reset();
        writeOutside(
            m_book.file,
            "INSERT INTO People (rowid, LastName, Telephone) VALUES (60000, 'Ωμέγας', '9')");
        {
            const auto db = m_book.openShared();
            db->updateSearchIndex({}); // as the browser does when it opens the book
            db->Close();
        }
        QVERIFY(orderAndLettersKept(m_book.file));
        m_db = m_book.openShared();
        for (const char* last : {"*ωμεγ*", "*ω*"})
            QCOMPARE(found(*m_db, last, "*"), scanned(*m_db, last, "*"));
    }

    // A write of another program, while the book is open or closed, is noticed before the
    // index is used.
    void writesOfOthersAreNoticed_data() {
        QTest::addColumn<bool>("whileOpen");
        QTest::newRow("while open") << true;
        QTest::newRow("while closed") << false;
        QTest::newRow("write-ahead log, closed") << false;
    }
    void writesOfOthersAreNoticed() {
        QFETCH(bool, whileOpen);
        const qsizetype before = found(*m_db, "*ξεν*", "*").size();
        QVERIFY(before > 0);
        if (!whileOpen)
            m_db.reset();
        // Once a book is in write-ahead mode, a commit leaves its change counter as it was.
        if (QByteArray(QTest::currentDataTag()).startsWith("write-ahead")) {
            writeOutside(m_book.file, "PRAGMA journal_mode=WAL");
            m_db = m_book.openShared();
            QCOMPARE(found(*m_db, "*ξεν*", "*").size(), before);
            m_db.reset();
        }
        writeOutside(m_book.file, "UPDATE People SET LastName = 'Ωμέγα' WHERE LastName = 'Ξενάκη'");
        if (!whileOpen)
            m_db = m_book.openShared();
        QCOMPARE(found(*m_db, "*ξεν*", "*"), QStringList());
        QCOMPARE(found(*m_db, "*ωμεγ*", "*").size(), before);
    }

    // A book without the index searches by scanning until it is opened for writing, which
    // builds it. TableDefs does not list it.
    void olderBookGetsTheIndex() {
        const qsizetype tables = m_db->TableDefs().size();
        const QStringList expected = found(*m_db, "*ξεν*", "*");
        m_db.reset();
        writeOutside(m_book.file, "DROP TABLE zd_search; DELETE FROM zd_properties WHERE Name "
                                  "LIKE 'Search%'");
        m_db = Database::OpenDatabase(m_book.file, false, true);
        QCOMPARE(found(*m_db, "*ξεν*", "*"), expected);
        QVERIFY(!hasIndexTable(m_book.file));
        m_db = m_book.openShared();
        m_db->updateSearchIndex({}); // as the browser does when it opens the book
        QVERIFY(hasIndexTable(m_book.file));
        QCOMPARE(found(*m_db, "*ξεν*", "*"), expected);
        QCOMPARE(m_db->TableDefs().size(), tables);
    }

    // Positions of the full list, read by pages, under deletions here and elsewhere.
    void pagedPositions() {
        m_db.reset();
        QFile::remove(m_book.file);
        m_db = m_book.create();
        m_db->BeginTrans();
        for (int i = 0; i < 200; ++i) {
            const QString number = QString::number(1000 + i * 7 % 200);
            BookFixture::add(*m_db, number, number);
        }
        m_db->CommitTrans();
        const auto rows = m_db->OpenRecordset(peopleSource);
        const auto unread = m_db->OpenRecordset(peopleSource); // its first and last page only
        unread->MoveLast();
        QCOMPARE(rows->RecordCount(), 200);
        rows->MoveLast();
        QCOMPARE(rows->Value("Telephone").toString(), QString("1199"));
        rows->moveTo(100);
        QCOMPARE(rows->absolutePosition(), 100);
        QCOMPARE(rows->Value("Telephone").toString(), QString("1100"));
        const auto other = m_db->OpenRecordset(peopleSource);
        other->moveTo(150);
        other->Delete(); // in a page the first set has not read
        rows->Delete();  // 1100
        const QList<QVariantList> window = rows->readRows(98, 4);
        QStringList telephones;
        for (const QVariantList& row : window)
            telephones << row[1].toString();
        QCOMPARE(telephones, QStringList({"1098", "1099", "1101", "1102"}));
        rows->moveTo(148);
        QCOMPARE(rows->Value("Telephone").toString(), QString("1149"));
        rows->MoveNext();
        QCOMPARE(rows->Value("Telephone").toString(), QString("1151"));
        for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
        }
        QCOMPARE(rows->RecordCount(), 198);
        QStringList all;
        for (unread->MoveFirst(); !unread->Eof(); unread->MoveNext())
            all << unread->Value("Telephone").toString();
        QCOMPARE(all.size(), 198);
        QCOMPARE(all.removeDuplicates(), 0);
        QCOMPARE(unread->RecordCount(), 198);
    }

    // A long way to a position, forward from the first page or back from the last, leaves
    // keys behind to read on from later; every position read after it is still its own row.
    void positionsAfterLongWays_data() {
        QTest::addColumn<QList<int>>("moves");
        QTest::newRow("forward, then on the way") << QList<int>{4500, 1023, 1024, 1500, 4499, 2};
        QTest::newRow("back, then on the way") << QList<int>{4999, 2600, 4975, 4976, 3000, 2601};
        QTest::newRow("both ways, then between") << QList<int>{3000, 4999, 4100, 3100, 2047};
    }

    void positionsAfterLongWays() {
        QFETCH(QList<int>, moves);
        m_db.reset();
        QFile::remove(m_book.file);
        m_db = m_book.create();
        m_db->BeginTrans();
        for (int i = 0; i < 5000; ++i) {
            const QString name = QStringLiteral("N%1").arg(i * 7 % 5000, 4, 10, QChar('0'));
            BookFixture::add(*m_db, name, name);
        }
        m_db->CommitTrans();
        const auto rows = m_db->OpenRecordset(peopleSource);
        for (const int position : std::as_const(moves)) {
            rows->moveTo(position);
            QCOMPARE(rows->Value("LastName").toString(),
                     QStringLiteral("N%1").arg(position, 4, 10, QChar('0')));
            QCOMPARE(rows->absolutePosition(), position);
        }
        QStringList names;
        for (const QVariantList& row : rows->readRows(1020, 8))
            names << row[1].toString(); // the telephone, the same as the name
        QCOMPARE(names.first(), QString("N1020"));
        QCOMPARE(names.last(), QString("N1027"));
        QCOMPARE(rows->RecordCount(), 5000); // no key taken for a row deleted meanwhile
    }
};

QTEST_GUILESS_MAIN(SearchIndexTest)
#include "test_searchindex.moc"
