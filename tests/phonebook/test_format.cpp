#include "database.h"
#include "format.h"
#include "steps.h"

#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

const QString sample = QStringLiteral("sample.zdx");

std::unique_ptr<engine::Recordset> fullList(engine::Database& db) {
    return db.OpenRecordset(phonebook::fullListSource);
}

void addEntry(engine::Recordset& rows, const QVariantMap& values) {
    rows.AddNew();
    for (auto it = values.begin(); it != values.end(); ++it)
        rows.SetValue(it.key(), it.value());
    rows.Update();
}

// The engine error number that saving this entry raises; 0 when it is saved.
int saveFailure(engine::Recordset& rows, const QVariantMap& values) {
    try {
        addEntry(rows, values);
    } catch (const engine::EngineError& e) {
        rows.CancelUpdate();
        return e.record().Number;
    }
    return 0;
}

} // namespace

class FormatTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;
    int m_serial = 0; // keeps the telephone numbers of the entries saved here apart

    std::unique_ptr<engine::Database> openSample() {
        return engine::Database::OpenDatabase(m_file, false);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(sample);
        AppState state;
        QVERIFY(
            phonebook::createPhoneBook(m_file, m_dir.path(), state, [](const QString& text, int) {
                qWarning() << text;
                return 1;
            }));
    }

    void schemaThroughEngine() {
        const auto db = openSample();
        const QList<engine::TableInfo> tables = db->TableDefs();
        QCOMPARE(tables.size(), 5);
        const auto directory = std::find_if(tables.begin(), tables.end(), [](const auto& t) {
            return t.Name == phonebook::directoryTable;
        });
        QVERIFY(directory != tables.end());
        QCOMPARE(directory->FieldCount, 8);
        QVERIFY(phonebook::isPhoneBook(*db));

        const auto search = db->QueryDefs(phonebook::searchQueryName);
        QCOMPARE(search->SQL(),
                 QStringLiteral("PARAMETERS Last TEXT, First TEXT, Tele TEXT; SELECT * FROM "
                                "Directory WHERE ( (LastName LIKE Last) AND (FirstName LIKE "
                                "First) AND ( Telephone LIKE Tele) ) ORDER BY LastName "));
        QCOMPARE(search->ParameterNames(), (QStringList{"Last", "First", "Tele"}));
        QCOMPARE(fullList(*db)->FieldNames(),
                 (QStringList{"Primary", "Telephone", "Other_Telephones", "FirstName", "Address",
                              "Info", "E-Mail", "LastName"}));
    }

    // Each field's size and its one property, as the engine enforces them on saving.
    void fieldRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("failure");
        const QVariant null;
        const QString e = QString();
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
        QVariantMap entry{{"Telephone", QString::number(++m_serial)},
                          {"LastName", "Οικονόμου"},
                          {"FirstName", "Ζωή"}};
        entry[field] = value;
        QCOMPARE(saveFailure(*rows, entry), failure);
    }

    // The engine numbers new entries itself; a telephone number is unique in the file.
    void primaryAndUniqueTelephone() {
        const auto db = openSample();
        const auto rows = fullList(*db);
        addEntry(*rows, {{"Telephone", "2310 111111"}, {"LastName", "Α"}});
        addEntry(*rows, {{"Telephone", "2310 222222"}, {"LastName", "Β"}});
        QCOMPARE(saveFailure(*rows, {{"Telephone", "2310 111111"}, {"LastName", "Γ"}}),
                 engine::Err::DuplicateKey);
        rows->Requery();
        QSet<int> numbers;
        for (; !rows->Eof(); rows->MoveNext()) {
            QVERIFY(rows->Value("Primary").isValid());
            numbers.insert(rows->Value("Primary").toInt());
        }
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
            addEntry(*rows, {{"Telephone", "q3"}, {"LastName", "Βήτα"}});
        }
        const auto search = db->QueryDefs(phonebook::searchQueryName);
        search->SetParameter("Last", "*");
        search->SetParameter("First", "*");
        search->SetParameter("Tele", "*q*");
        const auto found = search->OpenRecordset();
        QStringList lastNames;
        for (; found->RecordCount() > 0 && !found->Eof(); found->MoveNext())
            lastNames << found->Value("LastName").toString();
        QCOMPARE(lastNames, (QStringList{"Άλφα", "Ωμέγα"}));
    }
};

QTEST_GUILESS_MAIN(FormatTest)
#include "test_format.moc"
