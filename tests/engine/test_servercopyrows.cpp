// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A bulk load onto a server: values that COPY's text format must escape come back exactly, the
// rows exactly as AddNew and Update write them (derived columns included), and a refused row
// leaves the caller's transaction as it was.

#include "bookfixture.h"
#include "pgcluster.h"

#include "engine/constants.h"
#include "engine/postgres/servercopyrows.h"

using namespace engine;
using testsupport::PgCluster;

namespace {

const QString database = QStringLiteral("bulk");
// In another order than the table's, one spelt in another case.
const QStringList fields{"LastName", "telephone", "FirstName", "E-Mail"};

QVariant null() {
    return {};
}

// Tabs, line ends, backslashes (alone, before letters COPY gives a meaning, and as COPY's own
// Null and end marks), Greek with accents and breathings, a character beyond 16 bits, and Null
// beside the empty text.
const QList<QVariantList> awkwardRows{
    {"Tab\there", "1", null(), ""},
    {"Line\nbreak\r\nand CR\r", "2", "back\\slash\\", null()},
    {"\\N", "3", "\\.", "a\\tb\\n"},
    {"Παπαδόπουλος ΆΈΉ", "4", "Ἀθηνᾶ", "χ@example.gr"},
    {"\U0001F600 smile", "5", null(), "\\"},
    {" spaces ", "6", "\t", "\n"},
};

QString shown(const QVariant& value) {
    return value.isValid() ? '"' + value.toString() + '"' : QStringLiteral("Null");
}

// Every field of every row as stored, by telephone.
QMap<QString, QStringList> storedRows(Database& db) {
    QMap<QString, QStringList> rows;
    const auto set = db.OpenRecordset(peopleSource);
    for (; !set->Eof(); set->MoveNext()) {
        QStringList row;
        for (const QString& field : fields)
            row << shown(set->Value(field));
        rows.insert(set->Value("Telephone").toString(), row);
    }
    return rows;
}

Database::RowSource rowsOf(const QList<QVariantList>& rows) {
    return [rows, next = qsizetype(0)](QVariantList& values) mutable {
        if (next == rows.size())
            return false;
        values = rows[next++];
        return true;
    };
}

QList<QVariantList> numbered(int count, int from) {
    QList<QVariantList> rows;
    for (int i = from; i < from + count; ++i)
        rows.append({QStringLiteral("Όνομα %1").arg(i), QStringLiteral("210 %1").arg(i),
                     QStringLiteral("Νίκος"), null()});
    return rows;
}

} // namespace

class TestServerCopyRows : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    int m_books = 0;

    QString m_schema; // of the last book made
    std::unique_ptr<Database> newBook() {
        m_schema = QStringLiteral("book%1").arg(++m_books);
        auto db =
            Database::CreateDatabase(m_cluster->uri(database, m_schema), dbLangGreek, dbVersion30);
        BookFixture::makePeople(*db);
        return db;
    }

    // The table's every column as the server holds it, hidden ones included, row by row.
    QString serverRows(const QString& schema) {
        const std::optional<QString> rows = m_cluster->value(
            database, QStringLiteral("SELECT string_agg(p::text, E'\\n' ORDER BY zd_key) FROM "
                                     "\"%1\".\"People\" p")
                          .arg(schema));
        return rows.value_or(m_cluster->failure());
    }

private slots:
    void initTestCase() {
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase(database), qPrintable(m_cluster->failure()));
    }

    void awkwardValuesComeBackExactlyAsAddNewWritesThem() {
        const auto copied = newBook();
        const QString copiedSchema = m_schema;
        ENGINE_OK(copied->BeginTrans());
        ENGINE_OK(copied->appendRows("People", fields, rowsOf(awkwardRows)));
        ENGINE_OK(copied->CommitTrans());

        const auto added = newBook();
        {
            const auto set = added->OpenRecordset(peopleSource);
            for (const QVariantList& row : awkwardRows) {
                set->AddNew();
                for (qsizetype i = 0; i < fields.size(); ++i)
                    set->SetValue(fields[i], row[i]);
                ENGINE_OK(set->Update());
            }
        }
        QMap<QString, QStringList> expected;
        for (const QVariantList& row : awkwardRows) {
            QStringList texts;
            for (const QVariant& value : row)
                texts << shown(value);
            expected.insert(row[1].toString(), texts);
        }
        QCOMPARE(storedRows(*copied), expected);
        QCOMPARE(serverRows(copiedSchema), serverRows(m_schema));
        // The derived columns serve a search as the record set's do.
        const auto found = copied->QueryDefs("Find");
        for (const auto& [last, telephone] :
             {std::pair{"*παπαδ*", "4"}, std::pair{"*break*and*", "2"}}) {
            found->SetParameter("Last", QString::fromUtf8(last));
            found->SetParameter("First", "*");
            const auto set = found->OpenRecordset();
            QCOMPARE(set->RecordCount(), 1);
            QCOMPARE(set->Value("Telephone").toString(), QString::fromUtf8(telephone));
        }
    }

    // Refused by the engine's own rules before the server sees the row, or by the server's
    // unique constraint, a piece of rows or more after the first; into a table with rows, or
    // an empty one (which the load analyses after the rows): the error's number, none of the
    // call's rows kept, and the transaction goes on to commit what it held before.
    void aRefusedRowLeavesTheTransactionAsItWas_data() {
        QTest::addColumn<QVariantList>("refused");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<bool>("intoEmpty");
        QTest::addColumn<int>("number");
        QTest::newRow("the number of an entry saved before")
            << QVariantList{"Άλλος", "210 0", null(), null()} << 0 << false << Err::DuplicateKey;
        QTest::newRow("the same number twice, pieces apart, into an empty table")
            << QVariantList{"Άλλος", "210 1", null(), null()} << 5000 << true << Err::DuplicateKey;
        QTest::newRow("too long") << QVariantList{QString(51, 'x'), "9", null(), null()} << 3
                                  << false << Err::TooLong;
        QTest::newRow("required missing, into an empty table")
            << QVariantList{null(), "9", null(), null()} << 3 << true << Err::RequiredNull;
        QTest::newRow("empty where it may not be")
            << QVariantList{"Άλλος", "9", "", null()} << 3 << false << Err::ZeroLength;
    }
    void aRefusedRowLeavesTheTransactionAsItWas() {
        QFETCH(QVariantList, refused);
        QFETCH(int, rowsBefore);
        QFETCH(bool, intoEmpty);
        QFETCH(int, number);
        const auto db = newBook();
        ENGINE_OK(db->BeginTrans());
        if (!intoEmpty)
            ENGINE_OK(db->appendRows("People", fields, rowsOf(numbered(1, 0))));
        QList<QVariantList> rows = numbered(rowsBefore, 1);
        rows << refused << numbered(2, rowsBefore + 1);
        QCOMPARE(engineErrorOf([&] { db->appendRows("People", fields, rowsOf(rows)); }), number);
        ENGINE_OK(db->appendRows("People", fields, rowsOf(numbered(1, 100000))));
        ENGINE_OK(db->CommitTrans());
        QCOMPARE(storedRows(*db).keys(),
                 intoEmpty ? QStringList({"210 100000"}) : QStringList({"210 0", "210 100000"}));
    }

    // A load longer than one COPY statement (each bound in time) is still one append: all of it,
    // or none when its last row is refused.
    void aLoadOfSeveralStatementsIsOneAppend() {
        const auto db = newBook();
        const int count = int(engine::copyRowsPerStatement) + 1;
        ENGINE_OK(db->BeginTrans());
        ENGINE_OK(db->appendRows("People", fields, rowsOf(numbered(count, 0))));
        QList<QVariantList> refused = numbered(count - 1, count);
        refused << numbered(1, 0).first(); // the number of the first row loaded
        QCOMPARE(engineErrorOf([&] { db->appendRows("People", fields, rowsOf(refused)); }),
                 Err::DuplicateKey);
        ENGINE_OK(db->CommitTrans());
        QCOMPARE(storedRows(*db).size(), count);
    }

    // Without a transaction each row is saved as Update saves it: those before a refused one
    // stay.
    void withoutATransactionEachRowIsSavedAlone() {
        const auto db = newBook();
        QList<QVariantList> rows = numbered(2, 0);
        rows << numbered(1, 0);
        QCOMPARE(engineErrorOf([&] { db->appendRows("People", fields, rowsOf(rows)); }),
                 Err::DuplicateKey);
        QCOMPARE(storedRows(*db).keys(), QStringList({"210 0", "210 1"}));
    }

    void fieldsTheTableRefuses_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("number");
        QTest::newRow("no such field") << "Fax" << Err::ItemNotFound;
        QTest::newRow("the auto-numbered key") << "Primary" << Err::NotUpdatable;
    }
    void fieldsTheTableRefuses() {
        QFETCH(QString, field);
        QFETCH(int, number);
        const auto db = newBook();
        ENGINE_OK(db->BeginTrans());
        QCOMPARE(engineErrorOf([&] {
                     db->appendRows("People", fields + QStringList{field},
                                    rowsOf({{"Άλφα", "1", null(), null(), 1}}));
                 }),
                 number);
        ENGINE_OK(db->CommitTrans());
        QVERIFY(storedRows(*db).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServerCopyRows)
#include "test_servercopyrows.moc"
