// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The Greek collating order, the folding behind LIKE, and the engine's LIKE patterns.

#include "bookfixture.h"
#include "ordertexts.h"

#include "engine/greek.h"
#include "engine/internal/fold.h"
#include "engine/internal/pattern.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

using namespace engine;

// Checks text order and text matching at two levels. The lower level calls the collations on a
// bare in-memory SQLite connection, the folding functions and LikePattern directly; the upper one
// stores rows in a new phone book and reads them back through recordsets and the stored query
// Find. A function ending in _data fills the rows that the test of the same name fetches, and Qt
// Test runs that test once per row. Books are local to the test that makes them, so no test
// depends on the rows or the order of another.
class TestEngineText : public QObject {
    Q_OBJECT

private slots:
    // Greek before Latin, case and accents only break ties, equal names keep their order.
    void greekOrder() {
        BookFixture book;
        const auto db = book.create();
        // The position in this list becomes the telephone number, which tells equal names apart in
        // the result. The spellings of one name are inserted out of collating order, so insertion
        // order alone cannot pass.
        const QStringList inserted = {"Zeta", "Ωμέγα",  "Άλφα", "Müller", "βήτα",
                                      "ΑΛΦΑ", "Muller", "αλφα", "Βήτα",   "βήτα"};
        for (int i = 0; i < inserted.size(); ++i)
            ENGINE_OK(BookFixture::add(*db, inserted[i], QString::number(i)));
        // The full list and a stored search walk the order index; a condition on a field the
        // index does not hold scans and sorts. Storing a query that reads more fields rebuilds
        // the index wider. Every one of these plans gives the same order.
        const QString outsideIndex =
            QStringLiteral("SELECT * FROM People WHERE [E-Mail] IS NULL ORDER BY LastName");
        for (int round = 0; round < 2; ++round) {
            if (round == 1)
                ENGINE_OK(db->CreateQueryDef("Wide",
                                             "PARAMETERS Mail TEXT; SELECT * FROM People "
                                             "WHERE ([E-Mail] LIKE Mail) ORDER BY LastName "));
            const auto query = db->QueryDefs("Find");
            // Find tests both parameters and "*" does not match Null, so getting all ten rows back
            // also relies on add giving these entries a first name that is not Null.
            query->SetParameter("Last", "*");
            query->SetParameter("First", "*");
            // All three recordsets are opened before the first is walked, and again in the second
            // round, after the wider query is stored.
            for (const auto& rows : {db->OpenRecordset(peopleSource), query->OpenRecordset(),
                                     db->OpenRecordset(outsideIndex)}) {
                QStringList order;
                for (; !rows->Eof(); rows->MoveNext())
                    order << rows->Value("LastName").toString() + '/' +
                                 rows->Value("Telephone").toString();
                // An accent weighs more than case: αλφα/7 and ΑΛΦΑ/5 differ only in case and both
                // come before the accented Άλφα/2, although 2 was inserted first. The two equal
                // βήτα keep their insertion order, 4 before 9, and the capital Βήτα/8 follows
                // both.
                QCOMPARE(order,
                         QStringList({"αλφα/7", "ΑΛΦΑ/5", "Άλφα/2", "βήτα/4", "βήτα/9", "Βήτα/8",
                                      "Ωμέγα/1", "Muller/6", "Müller/3", "Zeta/0"}));
            }
        }
    }

    // Telephone numbers and names compare as ICU compares them, in both collations: texts
    // that differ first at a letter, a digit or a mark, with accents, case, final sigma,
    // contractions and characters out of the ranked ones, and random texts of such pieces.
    void textsInTheGreekOrder() {
        const QList<QByteArray> texts = orderTestTexts();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
        registerGreekCollations(db);
        sqlite3_stmt* compare = nullptr;
        // Each column subtracts two comparisons, which gives 1, 0 or -1 like a sign. COLLATE binds
        // tighter than the comparison, so it sets the collation for the whole comparison even
        // though it follows only the second operand.
        QCOMPARE(sqlite3_prepare_v2(db,
                                    "SELECT (?1 > ?2 COLLATE greek) - (?1 < ?2 COLLATE greek), "
                                    "(?1 > ?2 COLLATE greek_key) - (?1 < ?2 COLLATE greek_key)",
                                    -1, &compare, nullptr),
                 SQLITE_OK);
        UErrorCode status = U_ZERO_ERROR;
        // A collator opened for "el" has tertiary strength unless told otherwise, so this one
        // tells apart letters, accents and case. The second is lowered to secondary, which still
        // sees accents but ignores case, and is the yardstick for greek_key.
        UCollator* tertiary = ucol_open("el", &status);
        UCollator* secondary = ucol_open("el", &status);
        ucol_setStrength(secondary, UCOL_SECONDARY);
        const auto icuOrder = [&](UCollator* collator, const QByteArray& a, const QByteArray& b) {
            return ucol_strcollUTF8(collator, a.constData(), int(a.size()), b.constData(),
                                    int(b.size()), &status);
        };
        // Only the direction of a comparison is compared, since a comparison function may return a
        // number of any size.
        const auto sign = [](int n) { return (n > 0) - (n < 0); };
        // The loops take both (a, b) and (b, a) and also each text against itself, so a collation
        // that is not antisymmetric, or that finds a text unequal to itself, fails here.
        for (const QByteArray& a : std::as_const(texts)) {
            for (const QByteArray& b : std::as_const(texts)) {
                // SQLITE_STATIC makes SQLite keep the pointer without copying the bytes. That
                // holds because a and b refer to elements of texts, which outlives the statement.
                sqlite3_bind_text(compare, 1, a.constData(), int(a.size()), SQLITE_STATIC);
                sqlite3_bind_text(compare, 2, b.constData(), int(b.size()), SQLITE_STATIC);
                QCOMPARE(sqlite3_step(compare), SQLITE_ROW);
                int order = icuOrder(tertiary, a, b);
                // Where ICU finds two different texts equal, the greek order falls back on their
                // bytes, so it returns 0 only for identical texts.
                if (order == 0)
                    order = a == b ? 0 : (a < b ? -1 : 1);
                const QByteArray pair = "'" + a + "' against '" + b + "'";
                QVERIFY2(sqlite3_column_int(compare, 0) == sign(order), pair.constData());
                // No byte comparison breaks ties here: texts that differ only in case must come
                // out equal under greek_key, or a unique key could not treat them as duplicates.
                QVERIFY2(sqlite3_column_int(compare, 1) == sign(icuOrder(secondary, a, b)),
                         pair.constData());
                // The comparison callable from C++ must agree with the greek collation, including
                // its tie-break on bytes; otherwise lists ordered in memory and by SQLite would
                // differ.
                QVERIFY2(sign(compareGreekOrder(a.toStdString(), b.toStdString())) == sign(order),
                         pair.constData());
                // SQLite refuses to bind new values to a statement that has been stepped and not
                // reset, so the next pair needs this.
                sqlite3_reset(compare);
            }
        }
        ucol_close(secondary);
        ucol_close(tertiary);
        // The statement goes before the connection, because sqlite3_close fails with SQLITE_BUSY
        // while a statement is still open.
        sqlite3_finalize(compare);
        sqlite3_close(db);
    }

    void fold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("capital with tonos") << "Ώρα"
                                            << "ωρα";
        // Capital, medial and final sigma all fold to σ, so a name in capitals can match one
        // written with a final ς.
        QTest::newRow("final sigma") << "ΚΏΣΤΑΣ, κώστας"
                                     << "κωστασ, κωστασ";
        QTest::newRow("iota with dialytika and tonos") << "ΐ"
                                                       << "ι";
        QTest::newRow("Latin umlaut") << "Müller"
                                      << "muller";
        // The accent is a separate code point here: four code points go in and three come out, as
        // for a precomposed é.
        QTest::newRow("decomposed accent") << QString::fromUtf8("e\u0301te") << "ete";
        // Folding can lengthen a text: six characters become seven. The LIKE rows on sharp s
        // depend on this.
        QTest::newRow("sharp s expands") << "Straße"
                                         << "strasse";
        // The first character takes two UTF-16 units in a QString. Folding the units one by one
        // would miss its lower-case form.
        QTest::newRow("beyond the BMP")
            << QString::fromUcs4(U"\U00010400x") << QString::fromUcs4(U"\U00010428x");
    }
    void fold() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(fold::fold(text), folded.toStdU32String());
        fold::Folded fromUtf8;
        // The UTF-8 entry point writes into its first argument and must give the same code points
        // as the QString one, or the two paths would match differently.
        fold::foldUtf8(fromUtf8, text.toStdString());
        QCOMPARE(fromUtf8, folded.toStdU32String());
    }

    void like_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("matches");
        QTest::newRow("case and tonos") << "παπαδοπουλος"
                                        << "Παπαδόπουλος" << true;
        QTest::newRow("capitals and final sigma") << "ΚΩΣΤΑΣ"
                                                  << "Κώστας" << true;
        QTest::newRow("umlaut") << "muller"
                                << "Müller" << true;
        QTest::newRow("inside") << "*son*"
                                << "Johnson" << true;
        QTest::newRow("inside, absent") << "*son*"
                                        << "Jonso" << false;
        QTest::newRow("whole value only") << "son"
                                          << "Johnson" << false;
        QTest::newRow("prefix") << "Jo*"
                                << "Johnson" << true;
        // A pattern has to cover the value to its end: the final s of Johnsons is left over after
        // "son".
        QTest::newRow("suffix") << "*son"
                                << "Johnsons" << false;
        QTest::newRow("stars match empty") << "**"
                                           << "" << true;
        QTest::newRow("empty matches empty only") << ""
                                                  << "a" << false;
        QTest::newRow("one character") << "J?hn"
                                       << "John" << true;
        QTest::newRow("one character, not none") << "J?hn"
                                                 << "Jhn" << false;
        QTest::newRow("one Greek character") << "Κ?στας"
                                             << "Κώστας" << true;
        QTest::newRow("digit") << "2#0"
                               << "210" << true;
        QTest::newRow("digit, not letter") << "2#0"
                                           << "2a0" << false;
        QTest::newRow("list") << "[ab]*"
                              << "Beta" << true;
        QTest::newRow("list, absent") << "[ab]*"
                                      << "gamma" << false;
        QTest::newRow("negated list") << "[!ab]*"
                                      << "gamma" << true;
        QTest::newRow("negated list, present") << "[!ab]*"
                                               << "alpha" << false;
        QTest::newRow("range") << "[a-c]x"
                               << "BX" << true;
        QTest::newRow("range, outside") << "[a-c]x"
                                        << "dx" << false;
        // The value is folded before the range is tested: Ώ becomes ω, the upper end of the range,
        // which is included.
        QTest::newRow("Greek range, accented value") << "[α-ω]*"
                                                     << "Ώρα" << true;
        QTest::newRow("star in a list is a star") << "a[*]"
                                                  << "a*" << true;
        QTest::newRow("star in a list, not a run") << "a[*]"
                                                   << "ab" << false;
        QTest::newRow("dash last in a list") << "[a-]"
                                             << "-" << true;
        // Either b can serve. With the first, the second star takes "Yb" before the c; with the
        // second, the first star takes "XbY".
        QTest::newRow("backtracking") << "a*b*c"
                                      << "aXbYbc" << true;
        QTest::newRow("backtracking, wrong order") << "a*b*c"
                                                   << "aXcYb" << false;
        QTest::newRow("percent is no wildcard") << "%"
                                                << "abc" << false;
        // One character that folds to several is still one for "?" and a list, while plain
        // text compares as it folds.
        QTest::newRow("one character for sharp s") << "Stra?e"
                                                   << "Straße" << true;
        QTest::newRow("sharp s in a list") << "Stra[ß]e"
                                           << "Straße" << true;
        QTest::newRow("sharp s in a negated list") << "Stra[!ß]e"
                                                   << "Straße" << false;
        QTest::newRow("one character for a ligature") << "?x"
                                                      << "ﬁx" << true;
        QTest::newRow("sharp s is not two characters") << "Stra??e"
                                                       << "Straße" << false;
        // The question mark takes one s, and the pattern's e then meets the second s.
        QTest::newRow("double s is two characters") << "Stra?e"
                                                    << "Strasse" << false;
        QTest::newRow("sharp s list, not double s") << "Stra[ß]e"
                                                    << "Strasse" << false;
        QTest::newRow("double s finds sharp s") << "st*asse"
                                                << "Straße" << true;
        // The plain ß of the pattern folds to ss, so it covers "Strass" and leaves the final e for
        // the question mark.
        QTest::newRow("sharp s finds double s") << "Straß?"
                                                << "Strasse" << true;
        QTest::newRow("a digit is no part of a character") << "#?"
                                                           << "1ß" << true;
    }
    void like() {
        QFETCH(QString, pattern);
        QFETCH(QString, value);
        QFETCH(bool, matches);
        // Patterns in this table are well formed, so no problem text is asked for. The pattern
        // keeps its marks when folded, which lets the compiled pattern tell through
        // countsCharacters() how the value has to be folded; compiling must therefore come first.
        const std::optional<LikePattern> compiled =
            LikePattern::compile(fold::fold(pattern, fold::Marks::Kept), nullptr);
        QVERIFY(compiled);
        const auto marks = compiled->countsCharacters() ? fold::Marks::Kept : fold::Marks::None;
        QCOMPARE(compiled->matches(fold::fold(value, marks)), matches);
    }

    void malformedPattern_data() {
        QTest::addColumn<QString>("pattern");
        // The second star stands inside the open list and is a member of it, not a wildcard, so
        // the list runs to the end of the pattern unclosed.
        QTest::newRow("unclosed list") << "*[ab*";
        QTest::newRow("open bracket last") << "abc[";
        QTest::newRow("empty list") << "a[]b";
        QTest::newRow("empty negated list") << "[!]";
        QTest::newRow("reversed range") << "[z-a]";
    }
    void malformedPattern() {
        QFETCH(QString, pattern);
        QString problem;
        QVERIFY(!LikePattern::compile(fold::fold(pattern), &problem));
        QVERIFY(!problem.isEmpty());

        // Through a query: an engine error that names the pattern, not a crash or a match.
        BookFixture book;
        const auto db = book.create();
        ENGINE_OK(BookFixture::add(*db, "Papas", "1"));
        const auto query = db->QueryDefs("Find");
        // Setting a malformed pattern is accepted; the refusal is expected only when the recordset
        // is opened.
        query->SetParameter("Last", pattern);
        query->SetParameter("First", "*");
        QString description;
        QCOMPARE(engineErrorOf([&] { query->OpenRecordset(); }, &description), Err::Syntax);
        QVERIFY2(description.contains(pattern), qPrintable(description));
        QCOMPARE(errors().last().Number, Err::Syntax);
    }

    // A phone book may come from anyone: its queries read its own table with plain text
    // and number functions, and nothing else.
    void queryFromFile_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("number");
        // A number of 0 stands for no error: this condition uses permitted functions and must
        // open.
        QTest::newRow("text functions") << "upper(trim(LastName)) LIKE 'PAP*'" << 0;
        QTest::newRow("unbounded allocation")
            << "length(randomblob(1000000000)) > 0" << Err::Syntax;
        QTest::newRow("the engine's catalogue")
            << "LastName IN (SELECT SQL FROM zd_queries)" << Err::Syntax;
        QTest::newRow("SQLite's schema") << "EXISTS (SELECT 1 FROM sqlite_schema)" << Err::Syntax;
        QTest::newRow("a pragma") << "EXISTS (SELECT 1 FROM pragma_table_list)" << Err::Syntax;
    }
    void queryFromFile() {
        QFETCH(QString, condition);
        QFETCH(int, number);
        BookFixture book;
        const auto db = book.create();
        ENGINE_OK(BookFixture::add(*db, "Papas", "1"));
        const QString sql = "SELECT * FROM People WHERE " + condition + " ORDER BY LastName";
        QCOMPARE(engineErrorOf([&] { db->OpenRecordset(sql); }), number);
        // Storing succeeds even for the refused conditions, as their SQL is well formed. The
        // refusal comes on opening, so both the direct and the stored route have to enforce it.
        ENGINE_OK(db->CreateQueryDef("Stored", sql));
        QCOMPARE(engineErrorOf([&] { db->QueryDefs("Stored")->OpenRecordset(); }), number);
    }

    // The stored query compares folded texts, and Null never matches, not even "*".
    void likeInStoredQuery() {
        BookFixture book;
        const auto db = book.create();
        ENGINE_OK(BookFixture::add(*db, "Παπαδόπουλος", "1", "Γιώργος"));
        // A null QString is stored as Null, unlike the single space of the next row, which is a
        // value that patterns can match.
        ENGINE_OK(BookFixture::add(*db, "Παπάς", "2", QString()));
        ENGINE_OK(BookFixture::add(*db, "Müller", "3", " "));
        const auto query = db->QueryDefs("Find");
        const auto found = [&](const QString& last, const QString& first) {
            query->SetParameter("Last", last);
            query->SetParameter("first", first); // parameter names ignore case
            return query->OpenRecordset()->RecordCount();
        };
        // Both Παπαδόπουλος and Παπάς fit the last name, but the second has a Null first name, so
        // one row remains. For the same reason the doubled stars below find two of the three rows.
        QCOMPARE(found("*ΠΑΠΑ*", "*"), 1);
        QCOMPARE(found("*παπα*", "*γιωργ*"), 1);
        QCOMPARE(found("**", "**"), 2);
        // Both stars match nothing and the blank between them matches the stored space.
        QCOMPARE(found("*muller*", "* *"), 1);
        QCOMPARE(engineErrorOf([&] { query->SetParameter("Nobody", "x"); }), Err::ItemNotFound);
    }

    // The telephone's unique index ignores letter case but not accents.
    void uniquenessUnderTheOrder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("same text") << "210-1"
                                   << "210-1" << true;
        QTest::newRow("letter case") << "abc-1"
                                     << "ABC-1" << true;
        QTest::newRow("Greek case") << "κσ1"
                                    << "ΚΣ1" << true;
        // Accents keep two numbers apart, and so does the space in the next row: telephones are
        // compared as text, not by their digits.
        QTest::newRow("accent") << "Α1"
                                << "Ά1" << false;
        QTest::newRow("space") << "2101"
                               << "210 1" << false;
    }
    void uniquenessUnderTheOrder() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, duplicate);
        BookFixture book;
        const auto db = book.create();
        // The two entries have different last names, so only the telephone can make the second a
        // duplicate.
        ENGINE_OK(BookFixture::add(*db, "A", first));
        QString description;
        const int number = engineErrorOf([&] { BookFixture::add(*db, "B", second); }, &description);
        QCOMPARE(number, duplicate ? Err::DuplicateKey : 0);
        // The message has to name both the index and its field, so that the user can tell which
        // value collided.
        if (duplicate)
            QVERIFY2(description.contains("MyIndex2") && description.contains("Telephone"),
                     qPrintable(description));
    }
};

// Provides a main with a QCoreApplication, so the tests run without a display. The moc output is
// included below because a class with Q_OBJECT is defined in this source file rather than in a
// header.
QTEST_GUILESS_MAIN(TestEngineText)
#include "test_enginetext.moc"
