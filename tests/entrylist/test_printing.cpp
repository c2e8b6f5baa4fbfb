// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Printing the phone book, read back from the PDF with pdftotext: pages, headings for each
// initial letter, footers, and the ways an export stops.

#include "listbook.h"
#include "scriptedmessages.h"

#include "entrylist/listprinting.h"
#include "entrylist/phonebookprinter.h"
#include "entrylist/printpreviewmodule.h"
#include "phonebook/entryfilter.h"

#include <QApplication>
#include <QMap>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// 300 entries under five initials, Greek before Latin: Α (one of them accented), Β, Ζ, A, M.
QList<Entry> printBook() {
    // The six names take turns, so each gets 50 entries, numbered 0 to 49. Α has two of the names
    // and so 100 entries.
    const QStringList names{QStringLiteral("Άλφας"),     QStringLiteral("Αλεξίου"),
                            QStringLiteral("Βασιλείου"), QStringLiteral("Ζαχαρίου"),
                            QStringLiteral("Adams"),     QStringLiteral("Müller")};
    QList<Entry> entries;
    // Each telephone is "21" and the entry's number in five digits, "2100007" for entry 7. No two
    // are alike, and the page test counts entries by this shape.
    for (int i = 0; i < 300; ++i)
        entries << entry(names[i % names.size()] + QString::number(i / names.size()),
                         QStringLiteral("Μαρία"), QStringLiteral("21%1").arg(i, 5, 10, QChar('0')));
    return entries;
}

// The text of each page.
QStringList pdfPages(const QString& file) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        QTest::qFail("pdftotext (poppler-utils) is not installed", __FILE__, __LINE__);
    QProcess run;
    run.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        QTest::qFail("pdftotext failed", __FILE__, __LINE__);
    // pdftotext ends each page with a form feed, so one page splits into its text and an empty
    // rest. That rest is no page and is dropped below.
    QStringList pages = QString::fromUtf8(run.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Trimmed and without blank lines, so that a heading is left as a line of a single character.
QStringList lines(const QString& page) {
    QStringList found;
    for (const QString& line : page.split('\n'))
        if (!line.trimmed().isEmpty())
            found << line.trimmed();
    return found;
}

// The words of a PDF with their boxes, in points.
struct PdfWord {
    QString text;
    QRectF box;
};
QList<PdfWord> pdfWords(const QString& file) {
    QProcess run;
    run.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
              {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
               QStringLiteral("-")});
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        QTest::qFail("pdftotext -bbox failed", __FILE__, __LINE__);
    // Groups 1 to 4 are the left, top, right and bottom edges, measured from the page's top left
    // corner, and group 5 is the word itself.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (const auto& m : word.globalMatch(QString::fromUtf8(run.readAllStandardOutput())))
        words.append(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    return words;
}

// The printing book's entries, filtered or not, and a directory for the PDF.
struct PrintFixture {
    // The order of these members matters: the connection needs the book's file, and the entries
    // are read through the connection. They are destroyed the other way round, the entries first
    // and the book last.
    ListBook book{printBook()};
    std::unique_ptr<engine::Database> db = book.open();
    std::unique_ptr<EntryPages> entries;
    QTemporaryDir out;

    explicit PrintFixture(const QString& filter = {}) : entries(openEntries(*db, filter)) {}
};

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void phoneBookOnPaper();
    void filteredEntriesOnly();
    void valuesWholeWithinMargins();
    void initials_data();
    void initials();
    void cancelledPrintStops();
    void unwritableFileIsTold();
    void previewFromItsModule_data();
    void previewFromItsModule();
};

void TestPrinting::phoneBookOnPaper() {
    PrintFixture f;
    const QString pdf = f.out.filePath("book.pdf");
    ScriptedMessages messages;
    QVERIFY(ListPrinting(nullptr, *f.entries, "book.zdx").exportPdf(pdf));
    QVERIFY(messages.shown().isEmpty());

    const QStringList pages = pdfPages(pdf);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    QStringList headings;
    int entryLines = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList text = lines(pages[p]);
        QVERIFY(text.size() > 2);
        // The footer: the book's name and the page's number.
        QVERIFY2(text.join('\n').contains(QStringLiteral("Page %1").arg(p + 1)),
                 qPrintable(text.join('|')));
        QVERIFY(text.join('\n').contains("book.zdx"));
        for (const QString& line : text) {
            // Only a heading is a single character long; entries and footers are longer. The
            // headings of all pages go into one list, so one repeated at the top of a page would
            // show up as an extra.
            if (line.size() == 1)
                headings << line;
            // Counts telephones, not lines, so an entry is found however the text is broken up.
            // Exactly 300 means that none was lost or printed twice at a page break.
            entryLines += int(line.count(QRegularExpression("21\\d{5}")));
        }
    }
    QCOMPARE(lines(pages.first()).first(), QStringLiteral("Α"));
    // The first "Α" is Greek and the later "A" Latin; they look alike but are different
    // characters. Άλφας stands under the plain Α, and Müller under M.
    QCOMPARE(headings, (QStringList{"Α", "Β", "Ζ", "A", "M"}));
    QCOMPARE(entryLines, 300);
}

void TestPrinting::filteredEntriesOnly() {
    // Small letters without an accent find the 50 entries named Βασιλείου, and these fit on one
    // page.
    PrintFixture f("βασιλ");
    QPdfWriter writer(f.out.filePath("found.pdf"));
    QCOMPARE(PhoneBookPrinter(*f.entries, "book.zdx").print(writer),
             PhoneBookPrinter::Outcome::Printed);
    const QStringList pages = pdfPages(f.out.filePath("found.pdf"));
    QCOMPARE(pages.size(), 1);
    const QStringList text = lines(pages.first());
    QCOMPARE(text.first(), QStringLiteral("Β"));
    QCOMPARE(text.join('\n').count(QStringLiteral("Βασιλείου")), 50);
    QVERIFY(!text.join('\n').contains(QStringLiteral("Adams")));
}

// Nothing an entry shows in the list is cut or left out, however long: the other telephones
// line by line, the e-mail, a name as long as its field; and all of it, footer included, inside
// margins of 15 mm (42.5 pt) on the A4 page.
void TestPrinting::valuesWholeWithinMargins() {
    Entry full = entry(QStringLiteral("Παπαδοπουλοπουλοπουλοπουλοπουλοπουλοπουλοπουλοπουλ"),
                       QStringLiteral("Χαράλαμποςςςςςςςςςς"), QStringLiteral("+30 2310 999 888 77"),
                       QStringLiteral("charalampos.papadopoulos.work@example-company.gr"));
    full.insert(QStringLiteral("Other_Telephones"),
                QStringLiteral("work: 2310 999 001\r\nwork,fax: 2310 999 002\r\ncell: +30 6944 "
                               "123 456\r\nhome: 2310 555 666 (evenings and weekends only)"));
    ListBook book(
        {full, entry(QStringLiteral("Adams"), QStringLiteral("Ann"), QStringLiteral("1"))});
    const auto db = book.open();
    const auto entries = openEntries(*db, {});
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("whole.pdf"));
    QVERIFY(ListPrinting(nullptr, *entries, "book.zdx").exportPdf(pdf));

    // The text of each of the five columns, top to bottom, without spaces.
    const QList<PdfWord> words = pdfWords(pdf);
    QVERIFY(!words.isEmpty());
    // An A4 page is 595 by 842 points. Without the two margins, 510 points of width are left for
    // the text.
    const double left = 42.5, width = 595 - 2 * 42.5;
    // Where the second to the fifth column begin, as parts of the text's width; the first begins
    // at 0. They have to agree with the columns the printer lays out.
    const double starts[] = {0.2, 0.36, 0.56, 0.78};
    // Keyed by top and then left edge, so values() gives a column's words line by line, and from
    // left to right within a line.
    QMap<std::pair<double, double>, QString> columns[5];
    for (const PdfWord& word : words) {
        // Half a point is allowed on each side for rounding.
        QVERIFY2(word.box.left() >= left - 0.5 && word.box.right() <= left + width + 0.5 &&
                     word.box.top() >= 42.5 - 0.5 && word.box.bottom() <= 842 - 42.5 + 0.5,
                 qPrintable(QStringLiteral("%1 at %2,%3 to %4,%5")
                                .arg(word.text)
                                .arg(word.box.left())
                                .arg(word.box.top())
                                .arg(word.box.right())
                                .arg(word.box.bottom())));
        // The number of starts at or before the word is its column. The added point makes up for a
        // word that begins slightly early: the third column starts at 226.1, and a word at 225.9
        // gives 184.4 / 510 = 0.362, past 0.2 and 0.36, so column 2.
        const auto column = std::upper_bound(std::begin(starts), std::end(starts),
                                             (word.box.left() + 1 - left) / width) -
                            std::begin(starts);
        columns[column].insert({word.box.top(), word.box.left()}, word.text);
    }
    const QList<std::pair<int, QString>> values{
        {0, full.value("LastName").toString()},
        {1, full.value("FirstName").toString()},
        {2, full.value("Telephone").toString()},
        {3, "work: 2310 999 001 work,fax: 2310 999 002 cell: +30 6944 123 456 home: 2310 555 666 "
            "(evenings and weekends only)"},
        {4, full.value("E-Mail").toString()}};
    for (const auto& [column, value] : values) {
        // A long value may be broken across lines at any place, so blanks are left out on both
        // sides. The column also holds the other entry's value, which is why the text is searched
        // and not compared whole.
        const QString printed = columns[column].values().join(QString());
        QVERIFY2(printed.contains(QString(value).remove(' ')), qPrintable(printed));
    }
}

void TestPrinting::initials_data() {
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("initial");
    // The heading is the plain capital of the first letter, without accent, dialytika or umlaut,
    // and blanks before it are passed over. A digit or an empty name goes under "#".
    QTest::newRow("Greek with tonos") << QStringLiteral("Ώρα") << QStringLiteral("Ω");
    QTest::newRow("Greek small with dialytika") << QStringLiteral("ϊων") << QStringLiteral("Ι");
    QTest::newRow("Latin with umlaut") << QStringLiteral("ölund") << QStringLiteral("O");
    QTest::newRow("leading blank") << QStringLiteral(" smith") << QStringLiteral("S");
    QTest::newRow("digit") << QStringLiteral("3M") << QStringLiteral("#");
    QTest::newRow("empty") << QString() << QStringLiteral("#");
}

void TestPrinting::initials() {
    QFETCH(QString, lastName);
    QFETCH(QString, initial);
    QCOMPARE(PhoneBookPrinter::initialOf(lastName), initial);
}

void TestPrinting::cancelledPrintStops() {
    PrintFixture f;
    QPdfWriter writer(f.out.filePath("cancelled.pdf"));
    QList<std::pair<int, int>> reports;
    const auto outcome =
        PhoneBookPrinter(*f.entries, "book.zdx").print(writer, [&](int done, int total) {
            reports << std::pair(done, total);
            // False asks the printer to stop. The single report of 0 out of 300 shows that it asks
            // before the first entry and not again after the refusal.
            return false;
        });
    QCOMPARE(outcome, PhoneBookPrinter::Outcome::Cancelled);
    QCOMPARE(reports, (QList<std::pair<int, int>>{{0, 300}}));
}

void TestPrinting::unwritableFileIsTold() {
    PrintFixture f;
    // The folder in this path does not exist, so the file cannot be created.
    const QString pdf = f.out.filePath("no such folder/book.pdf");
    ScriptedMessages messages;
    QVERIFY(!ListPrinting(nullptr, *f.entries, "book.zdx").exportPdf(pdf));
    QCOMPARE(messages.shown().size(), 1);
    QVERIFY(messages.texts().first().contains("cannot be written"));
}

void TestPrinting::previewFromItsModule_data() {
    QTest::addColumn<bool>("installed");
    QTest::newRow("beside the program") << true;
    QTest::newRow("missing") << false;
}

// The preview is loaded from its module when the user prints; without it, the list says why.
void TestPrinting::previewFromItsModule() {
    QFETCH(bool, installed);
    QTemporaryDir nowhere;
    // The module is looked for in the given directories. The empty temporary one stands for an
    // installation without it.
    PrintPreviewModule module({installed ? QStringLiteral(ZD_MODULES_BUILD_DIR) : nowhere.path()});
    bool painted = false;
    QTimer closing;
    // show() keeps control while the preview is open, so a timer has to close it from within. It
    // waits until the pages are painted, as closing earlier could leave nothing to check. Without
    // the module no modal window appears and the timer does nothing.
    QObject::connect(&closing, &QTimer::timeout, [&] {
        if (QWidget* preview = QApplication::activeModalWidget(); preview && painted)
            preview->close();
    });
    closing.start(10);
    const bool shown = module.show(
        nullptr, "book.zdx", PhoneBookPrinter::pageMargins(), [&](QPagedPaintDevice& printer) {
            QVERIFY(printer.pageLayout().isValid());
            // The preview's pages have the book's margins, as its PDF has.
            QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter),
                     PhoneBookPrinter::pageMargins());
            painted = true;
        });
    QCOMPARE(shown, installed);
    // Without the module the painting function must not be called at all, and the error text has
    // to name what could not be loaded.
    QCOMPARE(painted, installed);
    QCOMPARE(module.errorString().contains("zelbo_printpreview"), !installed);
}

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
