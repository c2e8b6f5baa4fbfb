// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The search query without any window: the three criteria against a small phone book.

#include "phonebookbuilder.h"

#include "engine/database.h"
#include "phonebook/format.h"
#include "phonebook/searchquery.h"

#include <QTemporaryDir>
#include <QTest>

using phonebook::SearchCriteria;

// The metatype lets a test table carry the criteria as a column, which addColumn and QFETCH both
// need.
Q_DECLARE_METATYPE(SearchCriteria)

class TestSearchQuery : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the rows, which share this one book and read it without changing it. The
    // entries go in unsorted, so the order the rows expect has to come from the query.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const auto failure = makePhoneBook(
            m_file,
            {entry(QStringLiteral("Παπαδόπουλος"), QStringLiteral("Γιώργος"),
                   QStringLiteral("2101234567")),
             entry(QStringLiteral("Κωστόπουλος"), QStringLiteral("Νίκος"),
                   QStringLiteral("2310999")),
             entry(QStringLiteral("Müller"), QStringLiteral("Anna"), QStringLiteral("030123")),
             entry(QStringLiteral("Brown"), QStringLiteral("Bob"), QStringLiteral("555-0100")),
             entry(QStringLiteral("Brownson"), QStringLiteral("Amy"), QStringLiteral("555-0199"))});
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    }

    // Each criterion is found wherever it occurs, ignoring case and accents; all three must
    // hold; pattern characters in a criterion keep their meaning.
    void findsByThreeCriteria_data() {
        QTest::addColumn<SearchCriteria>("criteria");
        QTest::addColumn<QStringList>("found"); // last names, in the order shown
        QTest::newRow("nothing asked: every entry")
            << SearchCriteria{}
            << QStringList{"Κωστόπουλος", "Παπαδόπουλος", "Brown", "Brownson", "Müller"};
        // The criterion ends in a capital Σ where the stored names end in ς, and has Ο where they
        // have ό, so both pairs must compare as equal.
        QTest::newRow("inside the last name, without accents or case")
            << SearchCriteria{"ΠΟΥΛΟΣ", {}, {}} << QStringList{"Κωστόπουλος", "Παπαδόπουλος"};
        QTest::newRow("a Latin name without its umlaut")
            << SearchCriteria{"muller", {}, {}} << QStringList{"Müller"};
        QTest::newRow("first name only")
            << SearchCriteria{{}, "ΓΙΩΡΓ", {}} << QStringList{"Παπαδόπουλος"};
        // Bob Brown fails on the first name, which has no "a", and Anna Müller on the last name,
        // so Amy Brownson is left.
        QTest::newRow("all three at once")
            << SearchCriteria{"brown", "a", "0199"} << QStringList{"Brownson"};
        QTest::newRow("all three, one of them unmet")
            << SearchCriteria{"brown", "z", "0199"} << QStringList{};
        QTest::newRow("? stands for one character")
            << SearchCriteria{"Br?wn", {}, {}} << QStringList{"Brown", "Brownson"};
        // For 555-0100 the # takes a 0 and the last 0 matches; for 555-0199 it takes a 9 and the
        // next 9 is not the 0 asked for.
        QTest::newRow("# stands for one digit")
            << SearchCriteria{{}, {}, "555-01#0"} << QStringList{"Brown"};
        QTest::newRow("a list of characters")
            << SearchCriteria{"[mb]", {}, {}} << QStringList{"Brown", "Brownson", "Müller"};
    }
    void findsByThreeCriteria() {
        QFETCH(SearchCriteria, criteria);
        QFETCH(QStringList, found);
        const auto db = engine::Database::OpenDatabase(m_file, false);
        const auto result = phonebook::openSearchResult(*db, criteria);
        QStringList names;
        // The count is tested first, so that an empty result ends the loop before its position is
        // asked for.
        for (; result->RecordCount() > 0 && !result->Eof(); result->MoveNext())
            names << result->Value(phonebook::field::lastName).toString();
        QCOMPARE(names, found);
    }

private:
    QTemporaryDir m_dir;
    // Must stay declared after m_dir: members are initialised in the order of declaration, and
    // this one calls m_dir.
    QString m_file = m_dir.filePath(QStringLiteral("search.zdx"));
};

QTEST_GUILESS_MAIN(TestSearchQuery)
#include "test_searchquery.moc"
