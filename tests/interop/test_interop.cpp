// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookfixture.h"
#include "exporter.h"
#include "importer.h"
#include "vcardreader.h"

#include <QTemporaryDir>
#include <QTest>

using bookfixture::addEntries;
using bookfixture::entriesOf;
using bookfixture::newBook;
using bookfixture::writeFile;
using interop::InteropFormat;
using interop::Summary;
// The entries as the import and export see them.
using Entries = QList<interop::Entry>;

namespace interop {
char* toString(const Entry& entry) {
    QStringList parts;
    for (const QString& field : interop::Entry::fieldNames())
        parts << field + '=' + entry.value(field);
    return QTest::toString(parts.join(QLatin1String(" | ")));
}
} // namespace interop

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(ZD_INTEROP_FIXTURES "/") + name;
}

QStringList skippedItems(const Summary& summary) {
    QStringList items;
    for (const Summary::Note& note : summary.skipped)
        items << note.item;
    return items;
}

} // namespace

class InteropTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_book;

    QDir dir() const { return QDir(m_dir->path()); }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_book = newBook(dir(), QStringLiteral("book.zdx"));
    }

    // Cards as phones, webmail and desktop address books write them, and CSV files with our
    // header and with a webmail one: each becomes the entries it describes.
    void importsRealWorldFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // none: the file is a fixture
        QTest::addColumn<Entries>("expected");   // in last-name order
        QTest::addColumn<QStringList>("skipped");

        QTest::newRow("phone 2.1: quoted-printable Greek in ISO-8859-7 and UTF-8")
            << fixture("phone-2.1-greek.vcf") << QByteArray()
            << Entries{bookfixture::entry("Κωνσταντίνου", "Ελένη", "6971112233", {},
                                          "Οδός Ερμού 12\nΑθήνα\n10563", {},
                                          "Γειτόνισσα\nκαλεί το βράδυ"),
                       bookfixture::entry("Παπαδόπουλος", "Γιώργος", "+30 694 123 4567",
                                          "home: 210 555 0101\nwork,fax: 210 555 0199", {},
                                          "gpap@example.gr")}
            << QStringList{"Card 3"};
        QTest::newRow("webmail 3.0: folding, escapes, ORG and the rest into Info, FN alone")
            << fixture("webmail-3.0.vcf") << QByteArray()
            << Entries{bookfixture::entry("Acme Support", " ", "0800 123 456"),
                       bookfixture::entry(
                           "Müller", "Hans", "+49 30 1234567", "cell: +49 170 7654321",
                           "Hauptstraße 5\nBerlin\n10115\nGermany", "hans.mueller@example.de",
                           "Met at the fair, spring 2024\nLikes long folded notes\n"
                           "ORG: Müller & Söhne GmbH; Vertrieb\nTITLE: Sales\n"
                           "BDAY: 1970-05-04\nURL: https://example.de/hans")}
            << QStringList{};
        QTest::newRow("4.0: tel: URIs, PREF=1, quoted TYPE list")
            << fixture("contact-4.0.vcf") << QByteArray()
            << Entries{bookfixture::entry("Ιωάννου", "Άννα", "+30-697-000-1111",
                                          "home: +30-210-000-2222",
                                          "Πατησίων 10\nΑθήνα\n10434\nΕλλάδα", "anna@example.com")}
            << QStringList{};
        QTest::newRow("CSV with a byte-order mark and a webmail header")
            << "outlook.csv"
            << QByteArray("\xEF\xBB\xBF"
                          "First Name,Last Name,Mobile Phone,Home Phone,E-mail Address,Company,"
                          "Notes,Unknown Column\r\n"
                          "Νίκος,Σαββίδης,6944000000,2310 000 000,nikos@example.gr,\"Σ, Α.Ε.\","
                          "\"two\r\nlines\",x\r\n")
            << Entries{bookfixture::entry("Σαββίδης", "Νίκος", "6944000000", "home: 2310 000 000",
                                          {}, "nikos@example.gr", "two\nlines\nORG: Σ, Α.Ε.")}
            << QStringList{};
        QTest::newRow("CSV without a byte-order mark, numbered webmail columns, skips")
            << "google.csv"
            << QByteArray("Name,Given Name,Family Name,Phone 1 - Type,Phone 1 - Value,"
                          "Phone 2 - Type,Phone 2 - Value,E-mail 1 - Value\n"
                          "Eva Lind,Eva,Lind,Home,555 1,* Mobile,555 2,eva@example.se ::: e@x.se\n"
                          "No Number,No,Number,,,,,\n")
            << Entries{bookfixture::entry("Lind", "Eva", "555 2", "home: 555 1", {},
                                          "eva@example.se", "EMAIL: e@x.se")}
            << QStringList{"Row 3"};
    }
    void importsRealWorldFiles() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(Entries, expected);
        QFETCH(QStringList, skipped);
        if (!content.isEmpty())
            file = writeFile(dir(), file, content);
        const Summary summary = interop::Importer::run(m_book, file, *interop::formatOfFile(file));
        QVERIFY2(summary.succeeded(), qPrintable(summary.text()));
        QCOMPARE(summary.count, expected.size());
        QCOMPARE(skippedItems(summary), skipped);
        QCOMPARE(entriesOf(m_book), expected);
    }

    // Exported and imported again, a phone book is the same phone book, in every format.
    void roundTripKeepsEveryEntry_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("vCard 3.0") << "out.vcf";
        QTest::newRow("vCard 4.0") << "out.vcard4";
        QTest::newRow("CSV") << "out.csv";
    }
    void roundTripKeepsEveryEntry() {
        QFETCH(QString, file);
        const Entries entries = {
            bookfixture::entry("Άλφα", " ", "+30 210 1"),
            // Info lines that look like properties but would not read back as they stand.
            bookfixture::entry("Γάμμα", "Ηώ", "5", {}, {}, {},
                               "ORG: first\nthen a note\nEMAIL: x@y"),
            bookfixture::entry("Βήτα; \"quoted\", comma", "Ζωή", "2",
                               "cell: 3\nwork,fax: 4\nNotes: 5, 6", "Οδός 1; 2\nΑθήνα, Ελλάδα",
                               "b@example.gr",
                               "Line one\n\nline three; a \\ backslash\nORG: Α; Β\nURL: http://x"),
            bookfixture::entry(QString(50, QChar(0x03A9)), QString(20, 'f'), QString(20, '9'),
                               QString(200, 'o'), QString(200, 'a'), QString(50, 'e'),
                               QString(200, 'i')),
        };
        addEntries(m_book, entries);
        const InteropFormat format = file.endsWith("4")     ? InteropFormat::VCard40
                                     : file.endsWith("csv") ? InteropFormat::Csv
                                                            : InteropFormat::VCard30;
        const QString path = dir().filePath(file);
        const Summary exported = interop::Exporter::run(m_book, path, format);
        QVERIFY2(exported.succeeded(), qPrintable(exported.text()));
        QCOMPARE(exported.count, entries.size());

        const QString copy = newBook(dir(), QStringLiteral("copy.zdx"));
        const Summary imported = interop::Importer::run(copy, path, format);
        QVERIFY2(imported.succeeded(), qPrintable(imported.text()));
        QVERIFY2(imported.skipped.isEmpty() && imported.changed.isEmpty(),
                 qPrintable(imported.text()));
        QCOMPARE(entriesOf(copy), entriesOf(m_book));
    }

    // The phone book's rules hold for every card: no number, no name, a number already in the
    // book (or twice in the file) and a value too long for a name field keep the card out;
    // a long free text is shortened and the summary says so.
    void rulesDecideWhatIsAdded() {
        addEntries(m_book, {bookfixture::entry("Present", "P", "100")});
        const QString longNote = QString(250, 'n');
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
        QCOMPARE(entriesOf(m_book),
                 (Entries{bookfixture::entry("Noted", "F", "400", {}, {}, {}, QString(200, 'n')),
                          bookfixture::entry("Present", "P", "100"),
                          bookfixture::entry("Twice", "C", "300")}));
    }

    // A cancelled import, and one that fails part way (a malformed file), leave the phone book
    // exactly as it was; the summary says why.
    void cancelAndFailureLeaveTheBookAsItWas_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("told");
        QByteArray many;
        for (int i = 0; i < 600; ++i)
            many += "BEGIN:VCARD\nVERSION:3.0\nN:Name" + QByteArray::number(i) +
                    ";;;;\nTEL:" + QByteArray::number(1000 + i) + "\nEND:VCARD\n";
        QTest::newRow("cancelled part way") << many << "many.vcf" << true << "cancelled";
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
        addEntries(m_book, {bookfixture::entry("Present", "P", "100")});
        const Entries before = entriesOf(m_book);
        const QString file = writeFile(dir(), name, content);
        int calls = 0;
        const Summary summary =
            interop::Importer::run(m_book, file, *interop::formatOfFile(file), {},
                                   [&](qint64, qint64) { return !cancel || ++calls < 2; });
        QVERIFY(!summary.succeeded());
        QVERIFY2(summary.text().contains(told), qPrintable(summary.text()));
        QVERIFY2(summary.text().contains("phone book was not changed"), qPrintable(summary.text()));
        QCOMPARE(entriesOf(m_book), before);
    }

    // A card that never ends, one of a size no contact has, one whose name is in a character
    // set nobody knows and one with a NUL byte are reported by their places, and the cards
    // around them still come in (such text in a property we do not read keeps no card out).
    void brokenCardsAreReportedAndPassedOver() {
        const QByteArray unknownSet = "CHARSET=NO-SUCH-SET;ENCODING=QUOTED-PRINTABLE:=C1=E2";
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

    // Export fails plainly on a file that is no phone book and never leaves half a file.
    void exportRefusesWhatIsNoPhoneBook() {
        const QString notABook = writeFile(dir(), "notes.zdx", "plain text");
        const QString out = dir().filePath("out.vcf");
        const Summary summary = interop::Exporter::run(notABook, out, InteropFormat::VCard30);
        QVERIFY(!summary.failure.isEmpty());
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(InteropTest)
#include "test_interop.moc"
