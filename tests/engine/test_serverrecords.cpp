// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Record sets of a phone book on a server, beside the same entries in a file: the same order,
// the same search results and counts; and what several users at once may do to each other.

#include "bookfixture.h"
#include "ordertexts.h"
#include "pgcluster.h"

#include "engine/constants.h"
#include "greek.h"

using namespace engine;
using testsupport::PgCluster;

namespace {

const QString database = QStringLiteral("records");
const QString findQuery =
    QStringLiteral("PARAMETERS Last TEXT, First TEXT; SELECT * FROM People WHERE (LastName LIKE "
                   "Last) AND (FirstName LIKE First) ORDER BY LastName ");
// The list's filter: a word in any of the three fields.
const QString filterQuery =
    QStringLiteral("PARAMETERS Word TEXT; SELECT * FROM People WHERE (LastName LIKE Word OR "
                   "FirstName LIKE Word OR Telephone LIKE Word) ORDER BY LastName");
const QString boundedFilterQuery =
    QStringLiteral("PARAMETERS UpTo TEXT, Word TEXT; SELECT * FROM People WHERE LastName <= UpTo "
                   "AND (LastName LIKE Word OR FirstName LIKE Word OR Telephone LIKE Word) ORDER "
                   "BY LastName");

// The entries of both books: names in the Greek order's test texts (those a server's text can
// hold), with first names and numbers of their own.
struct Entry {
    QString last, first, tele;
};
QList<Entry> entries() {
    QList<Entry> all;
    const QStringList firsts = {"Ελένη", "Γιώργος", "abc", "Σοφία", "Ἀθηνᾶ", "Müller", "x", ""};
    int serial = 0;
    for (const QByteArray& text : orderTestTexts()) {
        const QString last = QString::fromUtf8(text);
        if (last.isEmpty() || last.contains(QChar(0)) || last.size() > 50)
            continue;
        all.append({last, firsts[serial % firsts.size()], QStringLiteral("210 %1").arg(serial)});
        ++serial;
    }
    // Names that tie in the order but for case and accents, twice each.
    for (const char* last : {"Παπαδόπουλος", "ΠΑΠΑΔΟΠΟΥΛΟΣ", "παπαδοπουλος", "Παπαδόπουλος"})
        all.append({QString::fromUtf8(last), "Κώστας", QStringLiteral("69 %1").arg(serial++)});
    return all;
}

void add(Recordset& rows, const Entry& entry) {
    rows.AddNew();
    rows.SetValue(QStringLiteral("LastName"), entry.last);
    rows.SetValue(QStringLiteral("Telephone"), entry.tele);
    rows.SetValue(QStringLiteral("FirstName"),
                  entry.first.isEmpty() ? QVariant() : QVariant(entry.first));
    rows.Update();
}

QStringList walked(Recordset& rows) {
    QStringList order;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext())
        order << rows.Value("LastName").toString() + '/' + rows.Value("Telephone").toString();
    return order;
}

QStringList walkedBack(Recordset& rows) {
    QStringList order;
    for (rows.MoveLast(); !rows.Bof(); rows.MovePrevious())
        order.prepend(rows.Value("LastName").toString() + '/' + rows.Value("Telephone").toString());
    return order;
}

QStringList windows(Recordset& rows, int size) {
    QStringList order;
    for (int first = 0; first < rows.RecordCount(); first += size)
        for (const QVariantList& row : rows.readRows(first, size))
            order << row[4].toString() + '/' + row[1].toString();
    return order;
}

// One user of a book on the server: a connection of its own and the full list through it.
struct User {
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rows;
    explicit User(const QString& name)
        : db(Database::OpenDatabase(name, false)), rows(db->OpenRecordset(peopleSource)) {}
};

} // namespace

class TestServerRecords : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    BookFixture m_file;
    std::unique_ptr<Database> m_fileBook;
    int m_books = 0;

    // A new book on the server, made as BookFixture makes a file; its name.
    QString makeBook() {
        const QString name = m_cluster->uri(database, QStringLiteral("book%1").arg(++m_books));
        const auto db = Database::CreateDatabase(name, dbLangGreek, dbVersion30);
        BookFixture::makePeople(*db);
        return name;
    }

    QString m_filled;                   // the book with entries() in it
    std::unique_ptr<Database> m_server; // open on it

private slots:
    void initTestCase() {
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase(database), qPrintable(m_cluster->failure()));
        m_fileBook = m_file.create();
        m_filled = makeBook();
        m_server = Database::OpenDatabase(m_filled, false);
        const auto server = m_server->OpenRecordset(peopleSource);
        const auto file = m_fileBook->OpenRecordset(peopleSource);
        for (const Entry& entry : entries()) {
            ENGINE_OK(add(*file, entry));
            ENGINE_OK(add(*server, entry));
        }
    }

    // The whole book in the file's order, ties included, read every way the browser and the
    // list read it.
    void sameOrderAsTheFile() {
        const auto file = m_fileBook->OpenRecordset(peopleSource);
        const QStringList expected = walked(*file);
        const auto server = m_server->OpenRecordset(peopleSource);
        QCOMPARE(server->RecordCount(), file->RecordCount());
        QCOMPARE(walked(*server), expected);
        QCOMPARE(walkedBack(*m_server->OpenRecordset(peopleSource)), expected);
        QCOMPARE(windows(*m_server->OpenRecordset(peopleSource), 7), expected);
        const auto far = m_server->OpenRecordset(peopleSource);
        far->moveTo(200);
        QCOMPARE(far->Value("LastName").toString() + '/' + far->Value("Telephone").toString(),
                 expected[200]);
        const QByteArray mark = far->Bookmark();
        const auto other = m_server->OpenRecordset(peopleSource);
        QCOMPARE(other->moveToBookmark(mark), 200);
    }

    void sameSearchAsTheFile_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values"); // the parameters in their declared order
        const auto find = [](const char* name, const QString& last, const QString& first) {
            QTest::newRow(name) << findQuery << QStringList{last, first};
        };
        find("plain run", "*παπα*", "*");
        find("empty criteria", "**", "**");
        find("any one character", "?", "*");
        find("one character inside", "Π?π*", "*");
        find("a digit", "*#*", "*");
        find("a list", "[abc]*", "*");
        find("not in a list", "[!abc]*", "*");
        find("accents and case", "*ΠΑΠΑΔΌΠ*", "*κωστας*");
        find("final sigma", "*ος", "*");
        find("one letter", "*α*", "*");
        find("an umlaut in the first name", "*", "*mull*");
        find("no first name is no match", "*", "**");
        QTest::newRow("a word of the list") << filterQuery << QStringList{"*ελ*"};
        QTest::newRow("a number in the list") << filterQuery << QStringList{"*210 1*"};
        QTest::newRow("a run in the list") << filterQuery << QStringList{"*αβγ*"};
        // The list's first screen: up to a last name, ties that differ by case and accents on
        // both sides of it.
        for (const char* upTo : {"Παπαδόπουλος", "παπαδοπουλος", "ΠΑΠΑΔΟΠΟΥΛΟΣ", "M", ""})
            QTest::newRow(qPrintable(QStringLiteral("up to '%1'").arg(QString::fromUtf8(upTo))))
                << boundedFilterQuery << QStringList{QString::fromUtf8(upTo), "*α*"};
        QTest::newRow("up to a name, every entry")
            << QStringLiteral("PARAMETERS UpTo TEXT; SELECT * FROM People WHERE LastName <= UpTo "
                              "ORDER BY LastName")
            << QStringList{"Παπαδόπουλος"};
    }
    void sameSearchAsTheFile() {
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        const auto fileQuery = m_fileBook->temporaryQueryDef(sql);
        const auto serverQuery = m_server->temporaryQueryDef(sql);
        for (int i = 0; i < values.size(); ++i) {
            fileQuery->SetParameter(fileQuery->ParameterNames()[i], values[i]);
            serverQuery->SetParameter(fileQuery->ParameterNames()[i], values[i]);
        }
        const auto file = fileQuery->OpenRecordset();
        const auto server = serverQuery->OpenRecordset();
        QCOMPARE(server->RecordCount(), file->RecordCount());
        if (file->RecordCount() == 0)
            return;
        const QStringList expected = walked(*file);
        QCOMPARE(walked(*server), expected);
        const auto first = serverQuery->openFirstRows(3);
        QVERIFY(first->RecordCount() >= std::min(3, file->RecordCount()));
        QCOMPARE(walked(*first), expected.mid(0, first->RecordCount()));
    }

    void malformedPatternIsTold() {
        const auto query = m_server->QueryDefs("Find");
        query->SetParameter("Last", "*[ab*");
        QString text;
        QCOMPARE(engineErrorOf([&] { query->OpenRecordset(); }, &text), Err::Syntax);
        QVERIFY2(text.contains("*[ab*"), qPrintable(text));
    }

    // A result too large for one thread is confirmed and put in order in runs, and comes out
    // as one: every name holding the run, once each, in the Greek order; the folds name every
    // row, so that each run has candidates to turn down.
    void largeResultInRuns() {
        const QString name = makeBook();
        const QString table = QStringLiteral("book%1.\"People\"").arg(m_books);
        QVERIFY2(m_cluster->execute(
                     database,
                     QStringLiteral(
                         "INSERT INTO %1 (\"LastName\", \"zd_fold_LastName\", \"Telephone\", "
                         "\"zd_fold_Telephone\", \"FirstName\", \"zd_fold_FirstName\") SELECT n, "
                         "n || ' 1', t, t, 'x', 'x' FROM (SELECT (ARRAY['Άλφα', "
                         "'αλφα', 'ΒΗΤΑ', 'Βήτα'])[i % 4 + 1] || ' ' || i AS n, i::text AS t "
                         "FROM generate_series(1, 40000) i) rows")
                         .arg(table)),
                 qPrintable(m_cluster->failure()));
        const User user(name);
        const auto query = user.db->temporaryQueryDef(findQuery);
        query->SetParameter("Last", "*1*");
        query->SetParameter("First", "*");
        const auto rows = query->OpenRecordset();
        int expected = 0;
        for (int i = 1; i <= 40000; ++i)
            expected += QString::number(i).contains('1');
        QCOMPARE(rows->RecordCount(), expected);
        QStringList names;
        for (const QString& found : windows(*rows, 5000))
            names << found.section('/', 0, 0);
        QCOMPARE(names.size(), expected);
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY2(names[i].contains('1'), qPrintable(names[i]));
            if (i > 0)
                QVERIFY2(compareGreekOrder(names[i - 1].toStdString(), names[i].toStdString()) < 0,
                         qPrintable(names[i - 1] + " before " + names[i]));
        }
    }

    // Order keys someone else wrote wrong (or none) leave the book in the engine's order, and
    // are written right again.
    void foreignOrderKeys() {
        const QString name = makeBook();
        const QString table = QStringLiteral("book%1.\"People\"").arg(m_books);
        {
            const User user(name);
            for (const Entry& entry : {Entry{"Γάμμα", "", "1"}, Entry{"Άλφα", "", "2"},
                                       Entry{"Βήτα", "", "3"}, Entry{"Δέλτα", "", "4"}})
                ENGINE_OK(add(*user.rows, entry));
        }
        QVERIFY(m_cluster->execute(
            database, QStringLiteral("UPDATE %1 SET \"zd_order_LastName\" = '\\x00' WHERE "
                                     "\"Telephone\" = '4'; UPDATE %1 SET \"zd_order_LastName\" "
                                     "= NULL WHERE \"Telephone\" = '1'")
                          .arg(table)));
        const QStringList expected = {"Άλφα/2", "Βήτα/3", "Γάμμα/1", "Δέλτα/4"};
        QCOMPARE(walked(*User(name).rows), expected);
        QCOMPARE(m_cluster->value(database, QStringLiteral("SELECT count(*) FROM %1 WHERE "
                                                           "\"zd_order_LastName\" IS NULL OR "
                                                           "\"zd_order_LastName\" = '\\x00'")
                                                .arg(table)),
                 QStringLiteral("0"));
        QCOMPARE(walked(*User(name).rows), expected);
    }

    // Many foreign keys: a read repairs a share of them and leaves the rest to later reads, so
    // no reader is held long; a repair the server refuses (a role whose transactions are
    // read-only, though its rights are a writer's) leaves the read whole, in the engine's order.
    void manyForeignOrderKeys() {
        const QString name = makeBook();
        const QString schema = QStringLiteral("book%1").arg(m_books);
        const QString table = schema + QStringLiteral(".\"People\"");
        QVERIFY(m_cluster->execute(
            database,
            QStringLiteral(
                "INSERT INTO %1 (\"LastName\", \"Telephone\") SELECT 'Όνομα "
                "' || i, i::text FROM generate_series(1, 30000) AS i; "
                "CREATE ROLE clerk LOGIN PASSWORD 'c'; GRANT USAGE ON SCHEMA %2 TO clerk; "
                "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %2 TO clerk; "
                "ALTER ROLE clerk SET default_transaction_read_only = on")
                .arg(table, schema)));
        const auto wrongKeys = [&] {
            return m_cluster
                ->value(database, QStringLiteral("SELECT count(*) FROM %1 WHERE "
                                                 "\"zd_order_LastName\" IS NULL")
                                      .arg(table))
                .value_or(QString())
                .toInt();
        };
        const auto firstNames = [](Recordset& rows) {
            QStringList names;
            for (rows.MoveFirst(); names.size() < 3; rows.MoveNext())
                names << rows.Value("LastName").toString();
            return names;
        };
        const QStringList first = {"Όνομα 1", "Όνομα 10", "Όνομα 100"};
        {
            const std::unique_ptr<Database> db = Database::OpenDatabase(
                m_cluster->uri(database, schema, QStringLiteral("clerk")) + "&password=c", false);
            const std::unique_ptr<Recordset> rows = db->OpenRecordset(peopleSource);
            QCOMPARE(rows->RecordCount(), 30000);
            QCOMPARE(firstNames(*rows), first);
        }
        QCOMPARE(wrongKeys(), 30000);

        QCOMPARE(firstNames(*User(name).rows), first);
        const int left = wrongKeys();
        QVERIFY2(left > 0 && left < 30000, qPrintable(QString::number(left)));
        for (int read = 0; read < 5 && wrongKeys() > 0; ++read)
            QCOMPARE(firstNames(*User(name).rows), first);
        QCOMPARE(wrongKeys(), 0);
    }

    // A row the server refuses inside a bulk load's transaction leaves the others to be saved.
    void refusedRowInATransaction() {
        const QString name = makeBook();
        const User user(name);
        ENGINE_OK(user.db->BeginTrans());
        ENGINE_OK(add(*user.rows, {"Άλφα", "", "210 1"}));
        QCOMPARE(engineErrorOf([&] { add(*user.rows, {"Βήτα", "", "210 1"}); }), Err::DuplicateKey);
        ENGINE_OK(add(*user.rows, {"Γάμμα", "", "210 2"}));
        ENGINE_OK(user.db->CommitTrans());
        QCOMPARE(walked(*User(name).rows), QStringList({"Άλφα/210 1", "Γάμμα/210 2"}));
    }

    // A save undone by Rollback leaves the entry at the version it had before: saved again
    // without a false refusal, while another user's save since is still seen.
    void aRolledBackSaveIsSavedAgain() {
        const QString name = makeBook();
        const User mine(name);
        ENGINE_OK(add(*mine.rows, {"Άλφα", "Ελένη", "210 1"}));
        mine.rows->Requery();
        const auto save = [&](const char* first) {
            mine.rows->Edit();
            mine.rows->SetValue("FirstName", first);
            mine.rows->Update();
        };
        ENGINE_OK(mine.db->BeginTrans());
        ENGINE_OK(save("Μαρία"));
        ENGINE_OK(save("Ζωή"));
        ENGINE_OK(mine.db->Rollback());
        ENGINE_OK(save("Σοφία"));
        QCOMPARE(User(name).rows->Value("FirstName").toString(), QStringLiteral("Σοφία"));

        ENGINE_OK(mine.db->BeginTrans());
        ENGINE_OK(save("Μαρία"));
        ENGINE_OK(mine.db->Rollback());
        const User theirs(name);
        theirs.rows->Edit();
        theirs.rows->SetValue("FirstName", "Άννα");
        ENGINE_OK(theirs.rows->Update());
        QCOMPARE(engineErrorOf([&] { save("Ίρις"); }), Err::RecordChanged);
    }

    // Two users at once: a stale edit is refused with what the other saved, and kept; a delete
    // of an entry already gone is told; the same number added twice is refused once; nothing is
    // reported saved that is not on the server.
    void twoUsers() {
        const QString name = makeBook();
        const User mine(name);
        ENGINE_OK(add(*mine.rows, {"Άλφα", "Ελένη", "210 1"}));
        ENGINE_OK(add(*mine.rows, {"Βήτα", "Σοφία", "210 2"}));
        mine.rows->Requery();
        const User theirs(name);

        mine.rows->Edit();
        mine.rows->SetValue("FirstName", "Μαρία");
        theirs.rows->Edit();
        theirs.rows->SetValue("FirstName", "Ζωή");
        ENGINE_OK(theirs.rows->Update());
        QString text;
        QCOMPARE(engineErrorOf([&] { mine.rows->Update(); }, &text), Err::RecordChanged);
        QVERIFY2(text.contains("Ζωή"), qPrintable(text));
        QCOMPARE(mine.rows->EditMode(), Recordset::EditState::Edit);
        QCOMPARE(mine.rows->Value("FirstName").toString(), QStringLiteral("Μαρία"));
        ENGINE_OK(mine.rows->Update()); // saved over what the user has now seen
        QCOMPARE(User(name).rows->Value("FirstName").toString(), QStringLiteral("Μαρία"));
        // The same value saved by both is still, for the second, a change it had not seen.
        theirs.rows->Edit();
        theirs.rows->SetValue("FirstName", "Ίδια");
        mine.rows->Edit();
        mine.rows->SetValue("FirstName", "Ίδια");
        ENGINE_OK(mine.rows->Update());
        QCOMPARE(engineErrorOf([&] { theirs.rows->Update(); }), Err::RecordChanged);

        theirs.rows->MoveNext();
        mine.rows->MoveNext();
        ENGINE_OK(theirs.rows->Delete());
        QCOMPARE(engineErrorOf([&] { mine.rows->Delete(); }), Err::RecordGone);
        mine.rows->Edit();
        QCOMPARE(engineErrorOf([&] { mine.rows->Update(); }), Err::RecordGone);

        const User again(name);
        again.rows->AddNew();
        again.rows->SetValue("LastName", "Γάμμα");
        again.rows->SetValue("Telephone", "210 3");
        theirs.rows->AddNew();
        theirs.rows->SetValue("LastName", "Δέλτα");
        theirs.rows->SetValue("Telephone", "210 3");
        ENGINE_OK(again.rows->Update());
        QCOMPARE(engineErrorOf([&] { theirs.rows->Update(); }), Err::DuplicateKey);
        QCOMPARE(theirs.rows->EditMode(), Recordset::EditState::Add);
        QCOMPARE(walked(*User(name).rows), QStringList({"Άλφα/210 1", "Γάμμα/210 3"}));
    }
};

QTEST_GUILESS_MAIN(TestServerRecords)
#include "test_serverrecords.moc"
