// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Printing the phone book, read back from the PDF with pdftotext: pages, headings for each
// initial letter, footers, and the ways an export stops.

#include "entryfilter.h"
#include "listbook.h"
#include "listprinting.h"
#include "phonebookprinter.h"
#include "printpreviewmodule.h"
#include "scriptedmessages.h"

#include <QApplication>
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
    const QStringList names{QStringLiteral("Άλφας"),     QStringLiteral("Αλεξίου"),
                            QStringLiteral("Βασιλείου"), QStringLiteral("Ζαχαρίου"),
                            QStringLiteral("Adams"),     QStringLiteral("Müller")};
    QList<Entry> entries;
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
    QStringList pages = QString::fromUtf8(run.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList lines(const QString& page) {
    QStringList found;
    for (const QString& line : page.split('\n'))
        if (!line.trimmed().isEmpty())
            found << line.trimmed();
    return found;
}

// The printing book's entries, filtered or not, and a directory for the PDF.
struct PrintFixture {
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
            if (line.size() == 1)
                headings << line;
            entryLines += int(line.count(QRegularExpression("21\\d{5}")));
        }
    }
    QCOMPARE(lines(pages.first()).first(), QStringLiteral("Α"));
    QCOMPARE(headings, (QStringList{"Α", "Β", "Ζ", "A", "M"}));
    QCOMPARE(entryLines, 300);
}

void TestPrinting::filteredEntriesOnly() {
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

void TestPrinting::initials_data() {
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("initial");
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
            return false;
        });
    QCOMPARE(outcome, PhoneBookPrinter::Outcome::Cancelled);
    QCOMPARE(reports, (QList<std::pair<int, int>>{{0, 300}}));
}

void TestPrinting::unwritableFileIsTold() {
    PrintFixture f;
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
    PrintPreviewModule module({installed ? QStringLiteral(ZD_MODULES_BUILD_DIR) : nowhere.path()});
    bool painted = false;
    QTimer closing;
    QObject::connect(&closing, &QTimer::timeout, [&] {
        if (QWidget* preview = QApplication::activeModalWidget(); preview && painted)
            preview->close();
    });
    closing.start(10);
    const bool shown = module.show(nullptr, "book.zdx", [&](QPagedPaintDevice& printer) {
        QVERIFY(printer.pageLayout().isValid());
        painted = true;
    });
    QCOMPARE(shown, installed);
    QCOMPARE(painted, installed);
    QCOMPARE(module.errorString().contains("zelbo_printpreview"), !installed);
}

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
