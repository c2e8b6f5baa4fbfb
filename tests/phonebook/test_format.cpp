// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "engine/database.h"
#include "engine/greek.h"
#include "phonebook/format.h"
#include "phonebook/steps.h"

#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

const QString sample = QStringLiteral("sample.zdx");

std::unique_ptr<engine::Recordset> fullList(engine::Database& db) {
    return db.OpenRecordset(phonebook::fullListSource);
}

// Fields missing from the map are not set at all, which is how the tests save a Null first name.
// An error leaves the new row pending, and the caller has to cancel it.
void addEntry(engine::Recordset& rows, const QVariantMap& values) {
    rows.AddNew();
    for (auto it = values.begin(); it != values.end(); ++it)
        rows.SetValue(it.key(), it.value());
    rows.Update();
}

// The engine error number that saving this entry raises; 0 when it is saved.
int saveFailure(engine::Recordset& rows, const QVariantMap& values) {
    // Covers SetValue as well as Update, so a rule may be enforced at either point and still gives
    // its number.
    try {
        addEntry(rows, values);
    } catch (const engine::EngineError& e) {
        // Drops the half-made row, so that the recordset is no longer in the middle of an
        // addition.
        rows.CancelUpdate();
        return e.record().Number;
    }
    return 0;
}

// The file read with SQLite alone, as another program would.
class SqliteFile {
public:
    // SQLite keeps collations with the connection and not in the file, so this second connection
    // has to register the Greek ones itself before it can use anything sorted by them.
    explicit SqliteFile(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        engine::registerGreekCollations(m_db);
    }
    ~SqliteFile() { sqlite3_close(m_db); }

    // Every row of the result, its columns as text; an error shows as a row of its own.
    QList<QStringList> rows(const char* sql) const {
        QList<QStringList> out;
        sqlite3_stmt* statement = nullptr;
        // Returned as a row, the message appears in the output of the failing QCOMPARE beside the
        // rows that were expected.
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            return {{QStringLiteral("error"), QString::fromUtf8(sqlite3_errmsg(m_db))}};
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            // A NULL column comes back as a null pointer, which fromUtf8 turns into an empty
            // string, so NULL and empty text look the same here.
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            out << row;
        }
        // sqlite3_close refuses to close a connection that still has an open statement, so each
        // one is finalized here before the destructor runs.
        sqlite3_finalize(statement);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

// Checks the phone book format from two sides: what the engine reports and enforces, and what
// plain SQLite reads from the same file. One book is created in initTestCase() and shared by the
// tests, so saved entries pile up in declaration order. Telephone numbers are unique, so each test
// that saves keeps to its own kind: plain serial numbers or runs of one letter, "2310 ..." and
// "q...". A new test needs numbers that clash with none of these.
class TestFormat : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;
    int m_serial = 0; // keeps the telephone numbers of the entries saved here apart

    // Each test opens the file anew and not exclusively, so it sees what is stored and not what an
    // earlier connection remembered.
    std::unique_ptr<engine::Database> openSample() {
        return engine::Database::OpenDatabase(m_file, false);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(sample);
        AppState state;
        // A message from the creation goes to the test's output, so a failure here tells its
        // reason.
        QVERIFY(
            phonebook::createPhoneBook(m_file, m_dir.path(), state, [](const QString& text, int) {
                qWarning() << text;
                return 1;
            }));
    }

    void schemaThroughEngine() {
        const auto db = openSample();
        const QList<engine::TableInfo> tables = db->TableDefs();
        // Counts what the engine itself reports as tables, its own included. The SQLite test
        // filters those out and finds Directory alone.
        QCOMPARE(tables.size(), 5);
        const auto directory = std::find_if(tables.begin(), tables.end(), [](const auto& t) {
            return t.Name == phonebook::directoryTable;
        });
        // Has to come before the iterator is used, as the end iterator must not be dereferenced.
        QVERIFY(directory != tables.end());
        QCOMPARE(directory->FieldCount, 8);
        QVERIFY(phonebook::isPhoneBook(*db));

        const auto search = db->QueryDefs(phonebook::searchQueryName);
        // The stored text is compared character for character, with its odd spacing and the blank
        // at the end. A tidied query is a change of the format.
        QCOMPARE(search->SQL(),
                 QStringLiteral("PARAMETERS Last TEXT, First TEXT, Tele TEXT; SELECT * FROM "
                                "Directory WHERE ( (LastName LIKE Last) AND (FirstName LIKE "
                                "First) AND ( Telephone LIKE Tele) ) ORDER BY LastName "));
        QCOMPARE(search->ParameterNames(), (QStringList{"Last", "First", "Tele"}));
        // The order counts as well as the names. The SQLite test expects the same order by column
        // number.
        QCOMPARE(fullList(*db)->FieldNames(),
                 (QStringList{"Primary", "Telephone", "Other_Telephones", "FirstName", "Address",
                              "Info", "E-Mail", "LastName"}));
    }

    void schemaThroughSqlite() {
        const SqliteFile file(m_file);
        QCOMPARE(file.rows("PRAGMA application_id"), (QList<QStringList>{{"1514422872"}}));
        // An underscore matches any character in LIKE, so it is escaped with "!". Without that,
        // 'zd_%' would also hide a table named "zdx1", and a stray table could go unseen.
        QCOMPARE(file.rows("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                           "LIKE 'zd!_%' ESCAPE '!' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"),
                 (QList<QStringList>{{"Directory"}}));
        QCOMPARE(file.rows("SELECT name FROM pragma_table_info('Directory') ORDER BY cid"),
                 (QList<QStringList>{{"Primary"},
                                     {"Telephone"},
                                     {"Other_Telephones"},
                                     {"FirstName"},
                                     {"Address"},
                                     {"Info"},
                                     {"E-Mail"},
                                     {"LastName"}}));
        // name, type, size, attributes, required, zero-length allowed
        QCOMPARE(file.rows("SELECT Name, Type, Size, Attributes, Required, AllowZeroLength FROM "
                           "zd_fields WHERE TableName = 'Directory' ORDER BY Position"),
                 (QList<QStringList>{{"Primary", "4", "4", "16", "0", "0"},
                                     {"Telephone", "10", "20", "0", "1", "0"},
                                     {"Other_Telephones", "10", "200", "0", "0", "1"},
                                     {"FirstName", "10", "20", "0", "0", "0"},
                                     {"Address", "10", "200", "0", "0", "1"},
                                     {"Info", "10", "200", "0", "0", "1"},
                                     {"E-Mail", "10", "50", "0", "0", "1"},
                                     {"LastName", "10", "50", "0", "1", "0"}}));
        // The name filter leaves out indexes that SQLite makes by itself. The join gives one row
        // for each indexed column, so a single row per index also shows that each covers just one
        // column.
        QCOMPARE(file.rows("SELECT il.name, il.\"unique\", ii.name FROM "
                           "pragma_index_list('Directory') il, pragma_index_info(il.name) ii "
                           "WHERE il.name LIKE 'MyIndex%' ORDER BY il.name"),
                 (QList<QStringList>{{"MyIndex", "1", "Primary"}, {"MyIndex2", "1", "Telephone"}}));
        const QList<QStringList> search =
            file.rows("SELECT Name, CAST(SQL AS BLOB) FROM zd_queries");
        QCOMPARE(search.size(), 1);
        QCOMPARE(search[0][0], "Search");
        // Compared as bytes, so a different blank or encoding in the stored query fails even if
        // the query would still run.
        QCOMPARE(search[0][1].toUtf8(),
                 QByteArray("PARAMETERS Last TEXT, First TEXT, Tele TEXT; SELECT * FROM Directory "
                            "WHERE ( (LastName LIKE Last) AND (FirstName LIKE First) AND ( "
                            "Telephone LIKE Tele) ) ORDER BY LastName "));
        QCOMPARE(file.rows("SELECT Value FROM zd_properties WHERE Name = 'CollatingOrder'"),
                 (QList<QStringList>{{";LANGID=0x0408;CP=1253;COUNTRY=0"}}));
        QCOMPARE(file.rows("SELECT Value FROM zd_properties WHERE Name = 'FileVersion'"),
                 (QList<QStringList>{{"3.0"}}));
    }

    // Each field's size and its one property, as the engine enforces them on saving.
    void fieldRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("failure");
        const QVariant null;
        // A null QString inside a QVariant is still a string value, so the engine sees empty text.
        // The QVariant above holds no value at all and stands for Null; the two raise different
        // errors.
        const QString e = QString();
        // The letter takes two bytes in UTF-8, so the rows show that sizes count characters: 20 of
        // them fill 40 bytes and still fit a field of size 20, while 21 raise TooLong.
        const auto text = [](int n) { return QVariant(QString(n, QChar(0x03A9))); };
        QTest::newRow("Telephone Null") << "Telephone" << null << engine::Err::RequiredNull;
        QTest::newRow("Telephone empty") << "Telephone" << QVariant(e) << engine::Err::ZeroLength;
        QTest::newRow("Telephone 20") << "Telephone" << text(20) << 0;
        QTest::newRow("Telephone 21") << "Telephone" << text(21) << engine::Err::TooLong;
        QTest::newRow("LastName Null") << "LastName" << null << engine::Err::RequiredNull;
        QTest::newRow("LastName empty") << "LastName" << QVariant(e) << engine::Err::ZeroLength;
        QTest::newRow("LastName 50") << "LastName" << text(50) << 0;
        QTest::newRow("LastName 51") << "LastName" << text(51) << engine::Err::TooLong;
        QTest::newRow("FirstName Null") << "FirstName" << null << 0;
        QTest::newRow("FirstName empty") << "FirstName" << QVariant(e) << engine::Err::ZeroLength;
        QTest::newRow("FirstName 20") << "FirstName" << text(20) << 0;
        QTest::newRow("FirstName 21") << "FirstName" << text(21) << engine::Err::TooLong;
        // These three share one rule: Null and empty text are both allowed, and 200 characters is
        // the longest value.
        for (const char* field : {"Other_Telephones", "Address", "Info"}) {
            QTest::addRow("%s empty", field) << field << QVariant(e) << 0;
            QTest::addRow("%s Null", field) << field << null << 0;
            QTest::addRow("%s 200", field) << field << text(200) << 0;
            QTest::addRow("%s 201", field) << field << text(201) << engine::Err::TooLong;
        }
        QTest::newRow("E-Mail empty") << "E-Mail" << QVariant(e) << 0;
        QTest::newRow("E-Mail 50") << "E-Mail" << text(50) << 0;
        QTest::newRow("E-Mail 51") << "E-Mail" << text(51) << engine::Err::TooLong;
    }
    void fieldRules() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, failure);
        const auto db = openSample();
        const auto rows = fullList(*db);
        // Starts from an entry that is valid in all its fields, so a failure can come only from
        // the field that the row replaces.
        QVariantMap entry{{"Telephone", QString::number(++m_serial)},
                          {"LastName", "Οικονόμου"},
                          {"FirstName", "Ζωή"}};
        // For the Telephone rows this overwrites the serial number just drawn; the gap does no
        // harm, as the numbers only need to differ.
        entry[field] = value;
        QCOMPARE(saveFailure(*rows, entry), failure);
    }

    // The engine numbers new entries itself; a telephone number is unique in the file.
    void primaryAndUniqueTelephone() {
        const auto db = openSample();
        const auto rows = fullList(*db);
        addEntry(*rows, {{"Telephone", "2310 111111"}, {"LastName", "Α"}});
        addEntry(*rows, {{"Telephone", "2310 222222"}, {"LastName", "Β"}});
        // Only the number repeats; the last name is new. The error therefore comes from the unique
        // index on Telephone.
        QCOMPARE(saveFailure(*rows, {{"Telephone", "2310 111111"}, {"LastName", "Γ"}}),
                 engine::Err::DuplicateKey);
        // The loop below has no move to the first row of its own and relies on this for its
        // starting point and for the rows just added.
        rows->Requery();
        QSet<int> numbers;
        for (; !rows->Eof(); rows->MoveNext()) {
            QVERIFY(rows->Value("Primary").isValid());
            numbers.insert(rows->Value("Primary").toInt());
        }
        // The set drops repeats: if two entries shared the number 7, it would be one smaller than
        // the record count. Entries left by earlier tests are counted as well.
        QCOMPARE(numbers.size(), rows->RecordCount());
    }

    // A Null first name never matches the stored query; the single space that the
    // new-record dialog stores for an empty one does. Results come in last-name order.
    void storedQueryMatchesNonNullFirstNames() {
        const auto db = openSample();
        {
            const auto rows = fullList(*db);
            addEntry(*rows, {{"Telephone", "q1"}, {"LastName", "Ωμέγα"}, {"FirstName", " "}});
            addEntry(*rows, {{"Telephone", "q2"}, {"LastName", "Άλφα"}, {"FirstName", " "}});
            // No first name is set, so it is Null, and LIKE gives no match on Null even for the
            // pattern "*".
            addEntry(*rows, {{"Telephone", "q3"}, {"LastName", "Βήτα"}});
        }
        const auto search = db->QueryDefs(phonebook::searchQueryName);
        search->SetParameter("Last", "*");
        search->SetParameter("First", "*");
        // Picks out this test's own entries, since no other test saves a number with a "q" in it.
        search->SetParameter("Tele", "*q*");
        const auto found = search->OpenRecordset();
        QStringList lastNames;
        for (; found->RecordCount() > 0 && !found->Eof(); found->MoveNext())
            lastNames << found->Value("LastName").toString();
        // The entries were saved with Ωμέγα first, so this order comes from the query. Βήτα is
        // absent because of its Null first name.
        QCOMPARE(lastNames, (QStringList{"Άλφα", "Ωμέγα"}));
    }
};

QTEST_GUILESS_MAIN(TestFormat)
#include "test_format.moc"
