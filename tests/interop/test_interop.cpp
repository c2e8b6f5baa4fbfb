// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookfixture.h"

#include "interop/csvsniffer.h"
#include "interop/exporter.h"
#include "interop/exporttarget.h"
#include "interop/importer.h"
#include "interop/textcodec.h"
#include "interop/vcardreader.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using bookfixture::addEntries;
using bookfixture::entriesOf;
using bookfixture::newBook;
using bookfixture::writeFile;
using interop::InteropFormat;
using interop::Summary;
// The entries as the import and export see them.
using Entries = QList<phonebook::Entry>;
// The test tables below keep a CsvDialect in a column, and Qt Test stores each cell by its
// meta-type. The macro specialises a Qt template, so it stands outside every namespace and ahead
// of the first addColumn and QFETCH that name the type.
Q_DECLARE_METATYPE(interop::CsvDialect)

namespace phonebook {
// QCOMPARE finds this overload by argument-dependent lookup, which is why it sits in the namespace
// of Entry and not in the unnamed one below. When two lists of entries differ, the failure message
// can then print the entries that differ. The result is allocated by QTest::toString and released
// by Qt Test, so it must not point into a local string.
char* toString(const Entry& entry) {
    QStringList parts;
    // Both sides of a failed comparison print their fields in the same order, as name=value parts,
    // so a difference can be found by reading across. A null text and an empty one look the same
    // here.
    for (const QString& field : Entry::fieldNames())
        parts << field + '=' + entry.value(field);
    return QTest::toString(parts.join(QLatin1String(" | ")));
}
} // namespace phonebook

namespace {

// The macro has to expand to a string literal, because it is joined to the "/" at compile time.
// The result is the path of a file that the tests read where it lies and do not write to.
QString fixture(const QString& name) {
    return QStringLiteral(ZD_INTEROP_FIXTURES "/") + name;
}

// Reduces the skipped notes to their places, such as "Card 3" or "Row 3", in the order the summary
// holds them. Tests compare these exactly and look for the reasons separately in the text of the
// summary.
QStringList skippedItems(const Summary& summary) {
    QStringList items;
    for (const Summary::Note& note : summary.skipped)
        items << note.item;
    return items;
}

} // namespace

// Qt Test runs init() before each test function and each of its data rows, so every row starts
// with a new directory and an empty phone book. The _data functions run ahead of init() and
// therefore cannot use m_dir or m_book: their rows carry file names and contents, and the test
// function writes them to disk.
class InteropTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Full path of the phone book that init() makes in m_dir. It is the target of the imports and
    // the source of most exports, and tests that need entries in it add them first.
    QString m_book;

    // Valid from init() on, since it reads the path of the directory made there.
    QDir dir() const { return QDir(m_dir->path()); }

private slots:
    void init() {
        // The new directory is made before the assignment destroys the previous one, and that
        // destructor deletes the old directory with everything the last test left in it.
        m_dir = std::make_unique<QTemporaryDir>();
        // A failure here makes Qt Test pass over the test function, so no test runs with an
        // unusable path.
        QVERIFY(m_dir->isValid());
        m_book = newBook(dir(), QStringLiteral("book.zdx"));
    }

    // A server's phone book is never taken for the file its name spells as a path: an export
    // may write that file, and its last letters name no format.
    void serverBookIsNoFile() {
        const QString start = QDir::currentPath();
        // The current directory belongs to the whole process, and a failed QVERIFY or QCOMPARE
        // returns from the function at once. The guard puts the directory back on each way out, so
        // later tests do not start inside a temporary directory that is about to be deleted.
        const auto back = qScopeGuard([&] { QDir::setCurrent(start); });
        QVERIFY(dir().mkpath("postgresql:/h"));
        writeFile(dir(), "postgresql:/h/db.csv", "Telephone\n");
        QVERIFY(QDir::setCurrent(m_dir->path()));
        const QString book = "postgresql://h/db.csv";
        QCOMPARE(interop::ExportTarget::refusal(book, "postgresql:/h/db.csv"), std::nullopt);
        // The relative name leads to m_book because the current directory is now the test's own.
        // This is the counter-check: leaving server names out must not turn off the refusal for a
        // phone book that is a file.
        QVERIFY(interop::ExportTarget::refusal(m_book, "book.zdx")); // a file's still is refused
        QCOMPARE(interop::formatOfFile(book), std::nullopt);
        QCOMPARE(interop::formatOfFile("service=x.vcf"), std::nullopt);
        // Beginning with the letters of the server scheme is not enough to be a server's name.
        // Without the "://" this is an ordinary file, and its ending counts again.
        QCOMPARE(interop::formatOfFile("postgresqlfoo.csv"), InteropFormat::Csv);
    }

    // The published example cards, cards as phones and address books write them, and the CSV
    // layouts of webmail and desktop mail programs in the encodings and separators they are
    // saved in: each becomes the entries it describes, and the summary names every change and
    // every property or column it could not keep (with how many cards or rows held it).
    void importsRealWorldFiles_data() {
        // For a row with content this is a bare name that the test writes into its own directory;
        // for a fixture it is a full path. In both cases the ending picks the format through
        // formatOfFile, so a new row needs an ending that function knows.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // none: the file is a fixture
        QTest::addColumn<Entries>("expected");   // in last-name order
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QStringList>("told"); // lines of the summary, after the count

        // The values of an expected entry are, in order: last name, first name, Telephone,
        // Other_Telephones, address, e-mail and Info. A card with a formatted name alone puts all
        // of it in the last name and a single space in the first name. What has no field of its
        // own, here the organisation, the web address and a second e-mail address, becomes a
        // labelled line of Info.
        QTest::newRow("RFC 2426 examples: FN alone, no preferred number, 3.0 folding")
            << fixture("rfc2426-examples.vcf") << QByteArray()
            << Entries{bookfixture::entry("Frank Dawson", " ", "+1-919-676-9515",
                                          "fax,work: +1-919-676-9564",
                                          "6544 Battleford Drive\nRaleigh\nNC\n27613-3502\nU.S.A.",
                                          "Frank_Dawson@Lotus.com",
                                          "ORG: Lotus Development Corporation\n"
                                          "URL: http://home.earthlink.net/~fdawson\n"
                                          "EMAIL: fdawson@earthlink.net"),
                       bookfixture::entry(
                           "Tim Howes", " ", "+1-415-937-3419", "fax,work: +1-415-528-4164",
                           "501 E. Middlefield Rd.\nMountain View\nCA\n94043\nU.S.A.",
                           "howes@netscape.com", "ORG: Netscape Communications Corp.")}
            << QStringList{} << QStringList{};
        // Telephone holds 20 characters. The number alone has 15, but with ";ext=102" it has 23,
        // so Telephone gets the short form and the full one goes to Other_Telephones under its
        // label. The quoted lines that follow name properties that were not kept, each with the
        // number of cards that held it.
        QTest::newRow("RFC 6350 example: the preferred number's extension gives way")
            << fixture("rfc6350-example.vcf") << QByteArray()
            << Entries{bookfixture::entry(
                   "Perreault", "Simon", "+1-418-656-9254",
                   "work: +1-418-656-9254;ext=102\nwork,cell,video,text: +1-418-262-6501",
                   "Suite D2-630\n2875 Laurier\nQuebec\nQC\nG1V 2M2\nCanada",
                   "simon.perreault@viagenie.ca",
                   "SUFFIX: ing. jr,M.Sc.\nORG: Viagenie\nBDAY: --0203\n"
                   "ANNIVERSARY: 20090808T1430-0500\nURL: http://nomis80.org")}
            << QStringList{}
            << QStringList{"Card 1 (Simon Perreault): the extension of +1-418-656-9254;ext=102 "
                           "does not fit in Telephone: Telephone holds +1-418-656-9254, and the "
                           "number with its extension is in Other_Telephones",
                           "\"GENDER\": 1",
                           "\"LANG\": 1",
                           "\"GEO\": 1",
                           "\"KEY\": 1",
                           "\"TZ\": 1"};
        // Card 3 must be reported as skipped, yet no line is expected in the last column: the test
        // takes out the lines about cards without a telephone number before it compares, as the
        // skipped column already covers them.
        QTest::newRow("phone 2.1: quoted-printable Greek in ISO-8859-7 and UTF-8")
            << fixture("phone-2.1-greek.vcf") << QByteArray()
            << Entries{bookfixture::entry("Κωνσταντίνου", "Ελένη", "6971112233", {},
                                          "Οδός Ερμού 12\nΑθήνα\n10563", {},
                                          "Γειτόνισσα\nκαλεί το βράδυ"),
                       bookfixture::entry("Παπαδόπουλος", "Γιώργος", "+30 694 123 4567",
                                          "home: 210 555 0101\nwork,fax: 210 555 0199", {},
                                          "gpap@example.gr")}
            << QStringList{"Card 3"} << QStringList{};
        QTest::newRow("webmail 3.0: folding, escapes, ORG and the rest into Info, FN alone")
            << fixture("webmail-3.0.vcf") << QByteArray()
            << Entries{bookfixture::entry("Acme Support", " ", "0800 123 456"),
                       bookfixture::entry(
                           "Müller", "Hans", "+49 30 1234567", "cell: +49 170 7654321",
                           "Hauptstraße 5\nBerlin\n10115\nGermany", "hans.mueller@example.de",
                           "Met at the fair, spring 2024\nLikes long folded notes\n"
                           "ORG: Müller & Söhne GmbH; Vertrieb\nTITLE: Sales\n"
                           "BDAY: 1970-05-04\nURL: https://example.de/hans")}
            << QStringList{} << QStringList{};
        // The same rule as for the extension above, with a written "ext.": 16 characters for the
        // number, 24 with " ext. 12". The prefix, middle name and nickname have no fields either
        // and become Info lines, while the photo is counted as left out.
        QTest::newRow("address book 3.0: name parts, labelled groups, a photo")
            << fixture("addressbook-3.0.vcf") << QByteArray()
            << Entries{bookfixture::entry(
                   "Δημητρίου", "Μαρία", "+30 210 333 4444",
                   "work: +30 210 333 4444 ext. 12\nassistant: 6977 123 456", {}, {},
                   "PREFIX: Δρ.\nMIDDLE: Ελένη\nNICKNAME: Μαίρη\nORG: Ιατρείο Δημητρίου\n"
                   "TITLE: Παθολόγος\nBDAY: 1980-03-15\nURL: https://iatreio.example.gr")}
            << QStringList{}
            << QStringList{"Card 1 (Μαρία Δημητρίου): the extension of +30 210 333 4444 ext. 12 "
                           "does not fit in Telephone: Telephone holds +30 210 333 4444, and the "
                           "number with its extension is in Other_Telephones",
                           "\"PHOTO\": 1", "\"X-SOCIALPROFILE\": 1", "\"X-ABLabel\": 1"};
        QTest::newRow("4.0: tel: URIs, PREF=1, quoted TYPE list")
            << fixture("contact-4.0.vcf") << QByteArray()
            << Entries{bookfixture::entry("Ιωάννου", "Άννα", "+30-697-000-1111",
                                          "home: +30-210-000-2222",
                                          "Πατησίων 10\nΑθήνα\n10434\nΕλλάδα", "anna@example.com")}
            << QStringList{} << QStringList{};
        // A mobile number is expected in Telephone ahead of home and work numbers, and a second
        // mobile one goes to Other_Telephones as "cell". From here on each CSV row expects first
        // the line that says how the file was read, because the importer is given no dialect and
        // has to find one itself.
        QTest::newRow("webmail CSV, current layout: labels, ' ::: ', formatted address")
            << fixture("webmail-current.csv") << QByteArray()
            << Entries{bookfixture::entry("Λαμπράκης", "Κώστας", "6980 000 222",
                                          "home: 2310 000 111", {}, {},
                                          "PREFIX: κ.\nNICKNAME: Κωστάκης\nBDAY: 1975-11-02\n"
                                          "URL: https://example.gr/kostas"),
                       bookfixture::entry("Παπαδάκη", "Ελένη", "+30 697 111 2222",
                                          "cell: +30 697 333 4444\nwork: 210 555 1234",
                                          "Ερμού 10\nΑθήνα 10563", "eleni@example.gr",
                                          "ORG: Ακμή Α.Ε.\nTITLE: Λογίστρια\nCATEGORIES: Φίλοι")}
            << QStringList{}
            << QStringList{"The file was read as Unicode (UTF-8), values separated by commas.",
                           "\"Photo\": 1", "\"Relation 1 - Label\": 1",
                           "\"Relation 1 - Value\": 1"};
        QTest::newRow("webmail CSV, older layout, UTF-16 with a byte-order mark")
            << fixture("webmail-old.csv") << QByteArray()
            << Entries{bookfixture::entry("Αλεξίου", "Γιάννης", "6944 555 666",
                                          "home,fax: 210 777 8888", {}, "giannis@example.gr",
                                          "Συνάδελφος\nORG: Τεχνική Α.Ε.\nTITLE: Μηχανικός\n"
                                          "URL: https://example.gr/giannis\nCATEGORIES: Δουλειά")}
            << QStringList{}
            << QStringList{"The file was read as Unicode (UTF-16 little-endian), values "
                           "separated by commas.",
                           "\"Occupation\": 1"};
        // There is one address field. The first address fills it, one part to a line, and the
        // other is kept in Info as a single ADR line with its parts joined by commas.
        QTest::newRow("desktop mail CSV in Windows-1252: every number, both addresses, 0/0/00")
            << fixture("desktopmail-1252.csv") << QByteArray()
            << Entries{bookfixture::entry(
                   "García", "José", "+34 600 555 011",
                   "work: +34 91 555 0100\nassistant: +34 91 555 0103\ncar: +34 600 555 010\n"
                   "work,main: +34 91 555 0000\nwork,fax: +34 91 555 0102\nfax: +34 91 555 0199",
                   "Calle Luna 2\nMadrid", "jose@example.es",
                   "Cliente desde 2019\nPREFIX: Mr.\nMIDDLE: Luis\n"
                   "ORG: Exportaciones Sol S.L.; Ventas\nTITLE: Director\n"
                   "URL: https://sol.example.es\nADR: Calle Mayor 5, Madrid, 28013, Spain")}
            << QStringList{}
            << QStringList{"The file was read as Windows-1252 (Western European), values "
                           "separated by commas.",
                           "\"Spouse\": 1"};
        QTest::newRow("desktop mail CSV, Greek headers, Windows-1253 and semicolons")
            << fixture("desktopmail-greek-1253.csv") << QByteArray()
            << Entries{bookfixture::entry("Ιωάννου", "Άννα", "6970 000 111",
                                          "home: 210 222 3333\nwork: 210 444 5555\n"
                                          "work,fax: 210 444 5556",
                                          "Πατησίων 10\nΑθήνα\n10434", "anna.i@example.gr",
                                          "Καλή συνεργάτιδα\nORG: Ωμέγα Ο.Ε.\nTITLE: Γραμματέας\n"
                                          "ADR: Σταδίου 3, Αθήνα, 10562")}
            << QStringList{}
            << QStringList{"The file was read as Windows-1253 (Greek), values separated by "
                           "semicolons.",
                           "\"Σύζυγος\": 1"};
        QTest::newRow("another desktop mail CSV: the birthday in three columns")
            << fixture("desktopmail2.csv") << QByteArray()
            << Entries{bookfixture::entry("Sarris", "Nikos", "6945 111 222", "work: 2310 111 222",
                                          "Tsimiski 5\nThessaloniki\n54624\nGreece",
                                          "nikos@example.org", "BDAY: 1982-07-09")}
            << QStringList{}
            << QStringList{"The file was read as Unicode (UTF-8), values separated by commas.",
                           "\"Screen Name\": 1"};
        // The byte-order mark is a literal of its own because a hex escape takes in every hex
        // digit that follows: written together, the F of "First" would become part of "\xBF". The
        // quoted values hold a comma and a line break, which must stay inside their values, the
        // break coming back as a plain newline.
        QTest::newRow("CSV with a byte-order mark and a webmail header")
            << "outlook.csv"
            << QByteArray("\xEF\xBB\xBF"
                          "First Name,Last Name,Mobile Phone,Home Phone,E-mail Address,Company,"
                          "Notes,Unknown Column\r\n"
                          "Νίκος,Σαββίδης,6944000000,2310 000 000,nikos@example.gr,\"Σ, Α.Ε.\","
                          "\"two\r\nlines\",x\r\n")
            << Entries{bookfixture::entry("Σαββίδης", "Νίκος", "6944000000", "home: 2310 000 000",
                                          {}, "nikos@example.gr", "two\nlines\nORG: Σ, Α.Ε.")}
            << QStringList{}
            << QStringList{"The file was read as Unicode (UTF-8), values separated by commas.",
                           "\"Unknown Column\": 1"};
        // The header counts as row 1, so Eva is row 2 and the entry without a number is row 3. The
        // number labelled "* Mobile" goes to Telephone although the home number stands before it,
        // and of the two addresses joined by " ::: " the second ends up in Info.
        QTest::newRow("CSV without a byte-order mark, numbered webmail columns, skips")
            << "google.csv"
            << QByteArray("Name,Given Name,Family Name,Phone 1 - Type,Phone 1 - Value,"
                          "Phone 2 - Type,Phone 2 - Value,E-mail 1 - Value\n"
                          "Eva Lind,Eva,Lind,Home,555 1,* Mobile,555 2,eva@example.se ::: e@x.se\n"
                          "No Number,No,Number,,,,,\n")
            << Entries{bookfixture::entry("Lind", "Eva", "555 2", "home: 555 1", {},
                                          "eva@example.se", "EMAIL: e@x.se")}
            << QStringList{"Row 3"}
            << QStringList{"The file was read as Unicode (UTF-8), values separated by commas."};
        // The preferred number has 28 characters, more than the 20 that fit, so the home number
        // takes its place. Nothing is lost, since the long one is kept whole in Other_Telephones,
        // and the summary reports the swap as a change, not as a skipped card.
        QTest::newRow("a preferred number too long gives way to the next that fits")
            << "long.vcf"
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:Long;Lou;;;\n"
                          "TEL;TYPE=CELL,PREF:+30 697 000 0000 000 000 000\n"
                          "TEL;TYPE=HOME:210 000 0000\nEND:VCARD\n")
            << Entries{bookfixture::entry("Long", "Lou", "210 000 0000",
                                          "cell: +30 697 000 0000 000 000 000")}
            << QStringList{}
            << QStringList{"Card 1 (Lou Long): the number +30 697 000 0000 000 000 000 is longer "
                           "than the 20 characters of Telephone: it is in Other_Telephones, and "
                           "Telephone holds 210 000 0000"};
    }
    // Runs one import into the empty book and checks it from three sides: the entries stored, the
    // places skipped, and the wording of the summary.
    void importsRealWorldFiles() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(Entries, expected);
        QFETCH(QStringList, skipped);
        QFETCH(QStringList, told);
        // QFETCH declares an ordinary local variable, so the bare name can be replaced by the path
        // of the file just written. A fixture keeps its path.
        if (!content.isEmpty())
            file = writeFile(dir(), file, content);
        const Summary summary = interop::Importer::run(m_book, file, *interop::formatOfFile(file));
        QVERIFY2(summary.succeeded(), qPrintable(summary.text()));
        QCOMPARE(summary.count, expected.size());
        QCOMPARE(skippedItems(summary), skipped);
        QCOMPARE(entriesOf(m_book), expected);
        // The first line, with the count, is cut off because the count is compared above. Of the
        // rest, blank lines and headings go, and so do the notes that the skipped column covers.
        // Lines on a "Row" go whatever they say, but lines on a "Card" go only when they tell of a
        // missing number, so a note about an extension or an overlong number still has to match.
        QStringList lines = summary.text().split('\n').mid(1);
        lines.removeIf([](const QString& line) {
            return line.isEmpty() || line.endsWith(':') || line.startsWith("Row ") ||
                   (line.startsWith("Card ") && line.contains("no telephone number"));
        });
        QCOMPARE(lines, told);
        // An import is complete when no item was skipped and no property or column was left out;
        // the latter show in the text as a quoted name, a colon and a count. A number moved to
        // another field does not count against it: the row with the 28-character number is
        // expected to be complete.
        QCOMPARE(summary.complete(), skipped.isEmpty() && !summary.text().contains("\": "));
    }

    // Exported and imported again, a phone book is the same phone book, in every format and
    // every CSV dialect: formula-like values, name parts and long lines included.
    void roundTripKeepsEveryEntry_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<interop::CsvDialect>("csv");
        // The vCard rows carry a default dialect just to fill the column. In the plain CSV row the
        // same default stands for the export's own choice of encoding and separator.
        QTest::newRow("vCard 3.0") << "out.vcf" << interop::CsvDialect{};
        QTest::newRow("vCard 4.0") << "out.vcard4" << interop::CsvDialect{};
        QTest::newRow("CSV") << "out.csv" << interop::CsvDialect{};
        QTest::newRow("CSV, Windows-1253, semicolons")
            << "out.csv" << interop::CsvDialect{"windows-1253", ';'};
        QTest::newRow("CSV, UTF-16, tabs") << "out.csv" << interop::CsvDialect{"UTF-16LE", '\t'};
    }
    void roundTripKeepsEveryEntry() {
        QFETCH(QString, file);
        QFETCH(interop::CsvDialect, csv);
        // Each value is there to trip a format: semicolons, commas, quotes, backslashes, blank
        // lines, and Info lines that resemble properties. The entry of repeated letters fills its
        // fields to 50, 20, 20, 200, 200, 50 and 200 characters; its Greek letters take two bytes
        // each in UTF-8, so the limits must count characters. The text starting with an apostrophe
        // must come back with it, although the export itself puts one before formulas. One dialect
        // is Windows-1253, so a character outside that set could not survive the trip.
        const Entries entries = {
            bookfixture::entry("Άλφα", " ", "+30 210 1"),
            // Info lines that look like properties but would not read back as they stand.
            bookfixture::entry("Γάμμα", "Ηώ", "5", {}, {}, {},
                               "ORG: first\nthen a note\nEMAIL: x@y\nMIDDLE: a\nMIDDLE: b"),
            bookfixture::entry("Βήτα; \"quoted\", comma", "Ζωή", "2",
                               "cell: 3\nwork,fax: 4\nNotes: 5, 6", "Οδός 1; 2\nΑθήνα, Ελλάδα",
                               "b@example.gr",
                               "Line one\n\nline three; a \\ backslash\nPREFIX: Δρ.\n"
                               "MIDDLE: Ελένη\nORG: Α; Β\nURL: http://x"),
            bookfixture::entry(QString(50, QChar(0x03A9)), QString(20, 'f'), QString(20, '9'),
                               QString(200, 'o'), QString(200, 'a'), QString(50, 'e'),
                               QString(200, QChar(0x03B9))),
            // What a spreadsheet would run, and numbers that only look so.
            bookfixture::entry("=HYPERLINK(\"http://x\")", "@SUM(1)", "-30 210 2",
                               "+30 697 1\n=1+1", {}, {}, "'=already quoted\n-note"),
        };
        addEntries(m_book, entries);
        // The ending of the row's name steers this test by itself: "out.vcard4" gives vCard 4.0,
        // "out.csv" gives CSV, and "out.vcf" falls through to vCard 3.0.
        const InteropFormat format = file.endsWith("4")     ? InteropFormat::VCard40
                                     : file.endsWith("csv") ? InteropFormat::Csv
                                                            : InteropFormat::VCard30;
        const QString path = dir().filePath(file);
        const Summary exported = interop::Exporter::run(m_book, path, format, csv);
        QVERIFY2(exported.succeeded(), qPrintable(exported.text()));
        QCOMPARE(exported.count, entries.size());

        // The entries go into a second, empty book. In m_book every telephone number is already
        // taken, so each entry would be refused as a duplicate.
        const QString copy = newBook(dir(), QStringLiteral("copy.zdx"));
        // The dialect used for the export is not passed on, so for the CSV rows the importer has
        // to work out the encoding and separator from the bytes.
        const Summary imported = interop::Importer::run(copy, path, format);
        QVERIFY2(imported.succeeded(), qPrintable(imported.text()));
        // Both conditions are needed: complete() still allows for values that were moved, and the
        // list of changes must be empty as well to show that nothing was altered on the way.
        QVERIFY2(imported.complete() && imported.changed.isEmpty(), qPrintable(imported.text()));
        // The two books are compared with each other and not with the list above, which is not in
        // the order in which entriesOf returns entries.
        QCOMPARE(entriesOf(copy), entriesOf(m_book));
    }

    // What the export writes is what other programs expect: CSV in UTF-8 with a byte-order
    // mark and commas unless told otherwise, formulas made text (numbers left alone); vCard
    // lines of at most 75 octets, and the same UID for an entry each time.
    void exportWritesWhatOtherProgramsRead() {
        // The Info text serves two checks: it starts like a formula, and its 60 Greek letters take
        // 120 bytes in UTF-8, so it cannot fit on one vCard line of 75.
        addEntries(m_book, {bookfixture::entry("Ωμέγα", "Ζωή", "+30 210 9", {}, {}, {},
                                               "=1+1 " + QString(60, QChar(0x03B1)))});
        // Exports m_book and returns the bytes of the file, or none if the export or the reading
        // failed, which the checks for expected text then catch. Each call writes to the same
        // path, so an export must also replace the file left by the one before. The name has no
        // ending; the format comes from the argument alone.
        const auto written = [&](InteropFormat format, const interop::CsvDialect& csv) {
            const QString path = dir().filePath("out");
            const Summary summary = interop::Exporter::run(m_book, path, format, csv);
            QFile file(path);
            return summary.succeeded() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                         : QByteArray();
        };
        const QByteArray csv = written(InteropFormat::Csv, {});
        QVERIFY2(csv.startsWith("\xEF\xBB\xBF\"Telephone\",\"Other_Telephones\","),
                 csv.constData());
        // The formula gets an apostrophe inside its quotes, which makes a spreadsheet take it as
        // text. The telephone number starts with a plus sign, which can also open a formula, but
        // has to stay as it is.
        QVERIFY2(csv.contains("\"+30 210 9\",") && csv.contains(",\"'=1+1 "), csv.constData());
        // With this encoding no byte-order mark is written, so the header is the very first thing
        // in the file, and each Greek letter takes one byte.
        const QByteArray greek = written(InteropFormat::Csv, {"windows-1253", ';'});
        QVERIFY(greek.startsWith("\"Telephone\";\"Other_Telephones\";"));
        QVERIFY(greek.contains(";\"\xD9\xEC\xDD\xE3\xE1\"")); // Ωμέγα

        const QByteArray cards = written(InteropFormat::VCard30, {});
        // The size is in bytes, as the limit is, and not in letters. Splitting at the newline
        // leaves the carriage return on each line, hence 76.
        for (const QByteArray& line : cards.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData()); // with its CR
        // A line break followed by a space is how vCard marks a folded line; a reader takes both
        // out and joins the parts again.
        QVERIFY2(cards.contains("\r\n "), "the long line is folded");
        QVERIFY(cards.contains("\r\nUID:urn:uuid:"));
        // A second export must give the same bytes. That fixes the UID, by which other programs
        // recognise an entry they already have, and it also rules out anything that varies from
        // run to run, such as the time of the export.
        QCOMPARE(written(InteropFormat::VCard30, {}), cards);
    }

    // A file in a form the guess got wrong, or one given wrongly, is told plainly: how it
    // was read and how to say otherwise.
    void wrongEncodingIsToldPlainly_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<interop::CsvDialect>("csv");
        QTest::addColumn<QString>("told");
        // The default dialect leaves the choice to the importer, and the message must then name
        // what it chose, here UTF-8 and semicolons, so that a user can tell whether the guess or
        // the header is at fault.
        QTest::newRow("headers in no language we know")
            << QByteArray("Nom;Prénom\nDupont;Jean\n") << interop::CsvDialect{}
            << "The import failed: The header row names none of the columns that can be "
               "imported (such as LastName and Telephone, or Last Name and Mobile Phone), read as "
               "Unicode (UTF-8), values separated by semicolons. If the file was saved otherwise, "
               "choose its encoding and separator (--encoding, --separator).";
        // Here the dialect is given and must be followed even though the bytes do not fit it. The
        // header is plain ASCII and still reads well, so the trouble shows up at row 2 and is told
        // for that row.
        QTest::newRow("Windows-1253 given as UTF-8")
            << QByteArray("Last Name;Mobile Phone\n\xD0\xE1\xF0\xDC\xF2;6971\n")
            << interop::CsvDialect{"UTF-8", ';'}
            << "Row 2: its text has bytes that Unicode (UTF-8) has no character for (if the "
               "file is in another encoding, choose it: --encoding)";
        QTest::newRow("an encoding nobody knows")
            << QByteArray("Last Name;Mobile Phone\n") << interop::CsvDialect{"no-such-set", ';'}
            << "Unknown encoding \"no-such-set\".";
    }
    void wrongEncodingIsToldPlainly() {
        QFETCH(QByteArray, content);
        QFETCH(interop::CsvDialect, csv);
        QFETCH(QString, told);
        const QString file = writeFile(dir(), "wrong.csv", content);
        const Summary summary = interop::Importer::run(m_book, file, InteropFormat::Csv, csv);
        // The result of the run is not checked by itself, because the rows end differently: one
        // has a single row refused, the others cannot start. The message and the empty book are
        // what they share.
        QVERIFY2(summary.text().contains(told), qPrintable(summary.text()));
        QVERIFY(entriesOf(m_book).isEmpty());
    }

    // The encoding and separator of a CSV file are found from the file, sure, in every set
    // and with every separator spreadsheets save in.
    void findsEncodingAndSeparator_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("byteOrderMark");
        QTest::addColumn<QChar>("separator");
        // UTF-8 comes both with and without its mark, UTF-16 only with one, and the two Greek
        // single-byte sets have none. Six sets with three separators give 18 rows, and the row
        // name says which ones carry a mark.
        const QList<std::pair<QString, QByteArray>> sets = {
            {"UTF-8", "\xEF\xBB\xBF"}, {"UTF-8", {}},        {"UTF-16LE", "\xFF\xFE"},
            {"UTF-16BE", "\xFE\xFF"},  {"windows-1253", {}}, {"ISO-8859-7", {}}};
        for (const auto& [encoding, mark] : sets)
            for (const QChar separator : {QChar(','), QChar(';'), QChar('\t')})
                QTest::addRow("%s%s, '%s'", qPrintable(encoding), mark.isEmpty() ? "" : " BOM",
                              separator == '\t' ? "tab" : qPrintable(QString(separator)))
                    << encoding << mark << separator;
    }
    void findsEncodingAndSeparator() {
        QFETCH(QString, encoding);
        QFETCH(QByteArray, byteOrderMark);
        QFETCH(QChar, separator);
        // The capital Ά of "Άννα" matters: it is the one letter here that Windows-1253 and
        // ISO-8859-7 store as different bytes. Without it the two files would be identical, and no
        // guess could tell the sets apart.
        const QString text = QStringList{"Όνομα", "Επώνυμο", "Κινητό τηλέφωνο"}.join(separator) +
                             "\r\n" + QStringList{"Άννα", "Ιωάννου", "6971"}.join(separator) +
                             "\r\n" + QStringList{"Ζωή", "Παπά", "6972"}.join(separator) + "\r\n";
        bool lossy = false;
        // The mark is put in front by hand. The flag reports characters the encoding has no place
        // for, and checking it makes sure that a wrong guess below cannot be blamed on text
        // already damaged here.
        const QByteArray content = byteOrderMark + interop::TextCodec(encoding).encode(text, lossy);
        QVERIFY(!lossy);
        const interop::CsvGuess guess = interop::CsvSniffer::guess(content);
        QCOMPARE(guess.dialect, (interop::CsvDialect{encoding, separator}));
        QVERIFY(guess.sure());
        // The import gets no dialect, so it has to reach the same result as the direct guess. The
        // columns are in the order first name, last name, number, and the entries must follow the
        // Greek headings and not their position.
        const Summary summary = interop::Importer::run(
            m_book, writeFile(dir(), "greek.csv", content), InteropFormat::Csv);
        QVERIFY2(summary.complete(), qPrintable(summary.text()));
        QCOMPARE(entriesOf(m_book), (Entries{bookfixture::entry("Ιωάννου", "Άννα", "6971"),
                                             bookfixture::entry("Παπά", "Ζωή", "6972")}));
    }

    // The phone book's rules hold for every card: no number, no name, a number already in the
    // book (or twice in the file) and a value too long for a name field keep the card out;
    // a long free text is shortened and the summary says so.
    void rulesDecideWhatIsAdded() {
        addEntries(m_book, {bookfixture::entry("Present", "P", "100")});
        const QString longNote = QString(250, 'n');
        // By card: 1 has no number; 2 has no name; 3 repeats the number 100 already in the book; 4
        // is added; 5 repeats the 300 of card 4; 6 has 21 digits where 20 fit; 7 is added with its
        // note cut from 250 to 200 characters. That leaves two additions and five cards skipped.
        const QString file = writeFile(
            dir(), "rules.vcf",
            "BEGIN:VCARD\nVERSION:3.0\nN:NoNumber;A;;;\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nTEL:200\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nN:Again;B;;;\nTEL:100\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nN:Twice;C;;;\nTEL:300\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nN:Twice;D;;;\nTEL:300\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nN:Long;E;;;\nTEL:123456789012345678901\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nN:Noted;F;;;\nTEL:400\nNOTE:" +
                longNote.toLatin1() + "\nEND:VCARD\n");
        const Summary summary = interop::Importer::run(m_book, file, InteropFormat::VCard30);
        QVERIFY2(summary.succeeded(), qPrintable(summary.text()));
        QCOMPARE(summary.count, 2);
        QCOMPARE(skippedItems(summary),
                 (QStringList{"Card 1", "Card 2", "Card 3", "Card 5", "Card 6"}));
        QVERIFY2(summary.text().contains("already in the phone book"), qPrintable(summary.text()));
        QVERIFY2(summary.text().contains("longer than the 20 characters"),
                 qPrintable(summary.text()));
        QCOMPARE(summary.changed.size(), 1);
        QCOMPARE(summary.changed[0].item, QStringLiteral("Card 7"));
        QVERIFY2(summary.changed[0].why.contains("Info shortened to 200 characters (it had 250)"),
                 qPrintable(summary.changed[0].why));
        // Card 4 wins over card 5, so the entry with number 300 keeps the first name C, and the
        // entry that was there before is untouched.
        QCOMPARE(entriesOf(m_book),
                 (Entries{bookfixture::entry("Noted", "F", "400", {}, {}, {}, QString(200, 'n')),
                          bookfixture::entry("Present", "P", "100"),
                          bookfixture::entry("Twice", "C", "300")}));
    }

    // Refused values of any length and any number of refusals keep the summary short: a
    // value is quoted in part, and the listing says how many more it left out.
    void summaryStaysShortForManyRefusals() {
        QByteArray cards;
        // Each card has a name and one number of 200,000 equal digits, from 1 to 9 in turn. That
        // is far too long for Telephone but below the size at which a whole card is rejected, so
        // each refusal is about the value and would quote it.
        for (int i = 0; i < Summary::listed + 10; ++i)
            cards += "BEGIN:VCARD\nVERSION:3.0\nN:Long" + QByteArray::number(i) +
                     ";;;;\nTEL:" + QByteArray(200'000, '1' + char(i % 9)) + "\nEND:VCARD\n";
        const Summary summary = interop::Importer::run(m_book, writeFile(dir(), "long.vcf", cards),
                                                       InteropFormat::VCard30);
        // The list of notes keeps every refusal; the shortening happens when the text is made.
        // With ten cards more than are listed, the closing line has to say 10.
        QCOMPARE(summary.skipped.size(), Summary::listed + 10);
        const QStringList lines = summary.text().split('\n');
        QCOMPARE(lines.constLast(), QStringLiteral("… and 10 more."));
        QCOMPARE(lines.filter("Card ").size(), Summary::listed);
        // Allows fewer than 200 characters per listed card on average. A single number quoted in
        // full would add 200,000.
        QVERIFY2(summary.text().size() < 200 * Summary::listed, qPrintable(lines[3]));
    }

    // A cancelled import, and one that fails part way (a malformed file), leave the phone book
    // exactly as it was; the summary says why.
    void cancelAndFailureLeaveTheBookAsItWas_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("told");
        QByteArray many;
        // The numbers run from 1000 to 1599 without repeats, so no card is refused and the cancel
        // is the one thing that can stop the import. There have to be enough cards for progress to
        // be reported at least twice, because the test cancels at the second report.
        for (int i = 0; i < 600; ++i)
            many += "BEGIN:VCARD\nVERSION:3.0\nN:Name" + QByteArray::number(i) +
                    ";;;;\nTEL:" + QByteArray::number(1000 + i) + "\nEND:VCARD\n";
        QTest::newRow("cancelled part way") << many << "many.vcf" << true << "cancelled";
        // Row 2 is good and comes before the broken row 3, so the check on the book shows that an
        // entry already read is not left behind when a later row fails.
        QTest::newRow("CSV with a stray quote after good rows")
            << QByteArray("LastName,Telephone\nGood,1\nBad\"quote,2\n") << "bad.csv" << false
            << "Row 3 is not valid CSV";
        QTest::newRow("CSV that ends inside a quoted value")
            << QByteArray("LastName,Telephone\nGood,1\n\"Open,2\n") << "open.csv" << false
            << "a quote is missing";
        QTest::newRow("CSV whose header names nothing we know")
            << QByteArray("a,b\n1,2\n") << "alien.csv" << false << "header row names none";
        QTest::newRow("not a vCard at all")
            << QByteArray("hello\nworld\n") << "text.vcf" << false << "holds no vCard";
    }
    void cancelAndFailureLeaveTheBookAsItWas() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(bool, cancel);
        QFETCH(QString, told);
        // The book must hold an entry beforehand: in an empty one, a failure that wiped the
        // entries would look the same as one that left them alone.
        addEntries(m_book, {bookfixture::entry("Present", "P", "100")});
        const Entries before = entriesOf(m_book);
        const QString file = writeFile(dir(), name, content);
        int calls = 0;
        const Summary summary =
            interop::Importer::run(m_book, file, *interop::formatOfFile(file), {},
                                   [&](qint64, qint64) { return !cancel || ++calls < 2; });
        // The callback returns true to go on. Without a cancel it does so each time and does not
        // count; with one, the first report gives 1 < 2 and goes on, and the second gives 2 < 2
        // and stops the import.
        QVERIFY(!summary.succeeded());
        QVERIFY2(summary.text().contains(told), qPrintable(summary.text()));
        QVERIFY2(summary.text().contains("phone book was not changed"), qPrintable(summary.text()));
        QCOMPARE(entriesOf(m_book), before);
    }

    // A card that never ends, one of a size no contact has, one whose name is in a character
    // set nobody knows and one with a NUL byte are reported by their places, and the cards
    // around them still come in (such text in a property we do not read keeps no card out).
    void brokenCardsAreReportedAndPassedOver() {
        // Holds parameters, colon and value together, so it can follow the name of any property.
        // The same unreadable text can then be put in a name, where it keeps the card out, and in
        // a property the import does not read, where it must do no harm.
        const QByteArray unknownSet = "CHARSET=NO-SUCH-SET;ENCODING=QUOTED-PRINTABLE:=C1=E2";
        // Cards 1 and 4 are to come in. Card 2 is over the size limit by its note alone, card 3
        // has the unreadable name and card 5 the NUL byte. That last text is given its length of
        // 9, since without it the QByteArray would end at the NUL and the card would be an
        // ordinary one.
        const QByteArrayList cards = {
            "N:One;;;;\nTEL:1\n",
            "NOTE:" + QByteArray(interop::VCardReader::maxCardBytes + 10, 'x') + "\n",
            "N;" + unknownSet + ";;;;\nTEL:3\n",
            "N:Four;;;;\nTEL:4\nX-APP;" + unknownSet + "\n",
            "N:Five;;;;\nTEL:5\n" + QByteArray("NOTE:a\0b\n", 9),
        };
        QByteArray content;
        for (const QByteArray& card : cards)
            content += "BEGIN:VCARD\nVERSION:2.1\n" + card + "END:VCARD\n";
        // This sixth card has no END line and stands last, so the file runs out while it is still
        // open. Its name and number are complete, yet it must be reported and not added.
        content += "BEGIN:VCARD\nVERSION:2.1\nN:Six;;;;\nTEL:6\n";
        const QString file = writeFile(dir(), "broken.vcf", content);
        const Summary summary = interop::Importer::run(m_book, file, InteropFormat::VCard30);
        QVERIFY2(summary.succeeded(), qPrintable(summary.text()));
        QCOMPARE(summary.count, 2);
        QCOMPARE(skippedItems(summary), (QStringList{"Card 2", "Card 3", "Card 5", "Card 6"}));
        for (const char* reason :
             {"larger than 1 MB", "character set that cannot be read", "NUL byte", "does not end"})
            QVERIFY2(summary.text().contains(reason), qPrintable(summary.text()));
    }

    // Export fails plainly on a file that is no phone book, in the open window's words, and
    // never leaves half a file.
    void exportRefusesWhatIsNoPhoneBook() {
        // The name ends like that of a phone book, so the refusal has to come from the contents.
        // The target is then looked for, because a failed export must not leave even an empty file
        // behind.
        const QString notABook = writeFile(dir(), "notes.zdx", "plain text");
        const QString out = dir().filePath("out.vcf");
        const Summary summary = interop::Exporter::run(notABook, out, InteropFormat::VCard30);
        QCOMPARE(summary.failure, QStringLiteral("Unrecognized database format!"));
        QVERIFY(!QFile::exists(out));
    }
};

// Runs the tests with a QCoreApplication, so they need no display. The class with Q_OBJECT is
// defined in a .cpp file, which is why the generated moc file is included after it.
QTEST_GUILESS_MAIN(InteropTest)
#include "test_interop.moc"
