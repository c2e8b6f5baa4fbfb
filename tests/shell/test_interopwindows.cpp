// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// File › Import..., Export... and Copy Phone Book... on a real phone book: the file dialog,
// opened at the book, then the import's summary window or the export's message; export adds the
// extension of the format chosen, and asks before it replaces a file; the copy's new book is
// named in the program's own chooser.
#include "bookfixture.h"
#include "modal.h"
#include "scriptedmessages.h"

#include "shell/csvpreviewdialog.h"
#include "shell/interopwindows.h"
#include "shell/summarydialog.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text of the next summary window as its Copy button puts it on the clipboard; the
// window is then closed.
void readSummary(QString* text) {
    whenModal("SummaryDialog", [=](QWidget* modal) {
        QGuiApplication::clipboard()->clear();
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("&Copy"))
                button->click();
        *text = QGuiApplication::clipboard()->text();
        QCOMPARE(*text, static_cast<SummaryDialog*>(modal)->text());
        static_cast<QDialog*>(modal)->accept();
    });
}

} // namespace

class TestInteropWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_config;
    QWidget m_parent;

private slots:
    void initTestCase() {
        // The file dialog keeps its history in the user's configuration: here, not in the
        // real one.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        bookfixture::newBook(QDir(m_dir->path()), QStringLiteral("book.zdx"));
        appState() = AppState();
        appState().CurrentFile = QStringLiteral("book.zdx");
        appState().CurrentPath = m_dir->path();
        m_parent.show();
    }

    void importShowsTheSummary() {
        ScriptedMessages messages;
        QString summary;
        chooseInFileDialog(ZD_INTEROP_FIXTURES "/phone-2.1-greek.vcf", {});
        readSummary(&summary);
        InteropWindows::importEntries(&m_parent);
        QVERIFY2(summary.contains("Entries added: 2."), qPrintable(messages.texts().join('|')));
        QVERIFY2(summary.contains("Card 3"), qPrintable(summary));
        QCOMPARE(bookfixture::entriesOf(m_dir->filePath("book.zdx")).size(), 2);
    }

    // The summary of an export is one message that names the file written.
    void exportWritesTheFormatChosen() {
        bookfixture::addEntries(m_dir->filePath("book.zdx"),
                                {bookfixture::entry("Ιωάννου", "Άννα", "210 1")});
        ScriptedMessages messages;
        chooseInFileDialog(m_dir->filePath("contacts"), "vCard 4.0 (*.vcf)");
        InteropWindows::exportEntries(&m_parent);
        const QString written = m_dir->filePath("contacts.vcf");
        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral("Entries exported: 1.\rWritten to \"%1\".")
                                 .arg(QDir::toNativeSeparators(written))});
        QCOMPARE(messages.shown()[0].style, 64);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("VERSION:4.0"));
    }

    // The new book is named in the create chooser: a name that stands already is refused there
    // and the chooser stays for another; the copy then says how many entries it copied.
    void copyNamesTheNewBookInTheChooser() {
        const QString book = m_dir->filePath("book.zdx");
        bookfixture::addEntries(book, {bookfixture::entry("Ιωάννου", "Άννα", "210 1")});
        bookfixture::writeFile(QDir(m_dir->path()), "taken.zdx", "someone's file");
        QVERIFY(QDir::setCurrent(m_dir->path()));
        ScriptedMessages messages;
        bool stayed = false;
        whenModal("frmNew", [&](QWidget* chooser) {
            QCOMPARE(chooser->windowTitle(), "Copy Phone Book");
            auto* name = chooser->findChild<QLineEdit*>("Text1");
            auto* ok = chooser->findChild<QPushButton*>("Command1");
            name->setText("taken.zdx");
            ok->click();
            stayed = chooser->isVisible();
            name->setText("copy.zdx");
            ok->click();
        });
        InteropWindows::copyBook(&m_parent);
        QVERIFY(stayed);
        const QString copy = m_dir->filePath("copy.zdx");
        QCOMPARE(messages.texts(),
                 (QStringList{QStringLiteral("\"%1\" already exists: a copy never replaces it. "
                                             "Choose another name.")
                                  .arg(m_dir->filePath("taken.zdx")),
                              QStringLiteral("Entries copied: 1.\rCopied to \"%1\".")
                                  .arg(QDir::toNativeSeparators(copy))}));
        QCOMPARE(bookfixture::entriesOf(copy), bookfixture::entriesOf(book));
    }

    // Import and export open in the phone book's folder, on a file of the book's name; the
    // name follows the file type chosen.
    void dialogsStartAtTheBook() {
        bookfixture::writeFile(QDir(m_dir->path()), "book.vcf", "BEGIN:VCARD\r\n");
        QString opened, named;
        chooseInFileDialog({}, {}, [&](QFileDialog* dialog) {
            opened = dialog->directory().absolutePath();
            named = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            dialog->reject();
        });
        InteropWindows::importEntries(&m_parent);
        QCOMPARE(opened, QDir(m_dir->path()).absolutePath());
        QCOMPARE(named, "book.vcf");

        ScriptedMessages messages;
        messages.answer(MsgResult::Yes); // book.csv does not exist: no question is expected
        whenModal("QFileDialog", [&](QWidget* modal) {
            auto* dialog = static_cast<QFileDialog*>(modal);
            QCOMPARE(dialog->directory().absolutePath(), QDir(m_dir->path()).absolutePath());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QCOMPARE(name->text(), "book.vcf");
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            const int csv = types->findText("CSV (*.csv)");
            types->setCurrentIndex(csv);
            emit types->activated(csv);
            emit types->textActivated(types->itemText(csv));
            QCOMPARE(name->text(), "book.csv");
            QTest::keyClick(name, Qt::Key_Return);
        });
        InteropWindows::exportEntries(&m_parent);
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.texts()[0].contains("book.csv"), qPrintable(messages.texts()[0]));
        QVERIFY(QFile::exists(m_dir->filePath("book.csv")));
    }

    void exportAsksBeforeReplacing_data() {
        QTest::addColumn<QString>("typed"); // into the name box
        QTest::addColumn<int>("answer");    // to the question, if one is asked
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("an existing file, kept")
            << "old.csv" << int(MsgResult::No) << "\"%1\" exists already.\rReplace it?" << false;
        QTest::newRow("an existing file, replaced")
            << "old.csv" << int(MsgResult::Yes) << "\"%1\" exists already.\rReplace it?" << true;
        // The suffix of the type chosen is added before the question: "old" is "old.vcf".
        QTest::newRow("a name without its suffix")
            << "old" << int(MsgResult::No) << "\"%1.vcf\" exists already.\rReplace it?" << false;
        QTest::newRow("the phone book itself")
            << "book.zdx" << int(MsgResult::Yes)
            << "\"%1\" is the phone book itself: choose another file." << false;
    }
    // What is not to be replaced without a word is told or asked; the file dialog then opens
    // again for another name.
    void exportAsksBeforeReplacing() {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, told);
        QFETCH(bool, replaced);
        const QDir dir(m_dir->path());
        const QByteArray before = "what was here\n";
        for (const char* name : {"old.csv", "old.vcf"})
            bookfixture::writeFile(dir, name, before);
        QFile book(dir.filePath("book.zdx"));
        QVERIFY(book.open(QIODevice::ReadOnly));
        const QByteArray bookBefore = book.readAll();
        book.close();
        ScriptedMessages messages;
        messages.answer(answer);
        bool openedAgain = false;
        messages.onShow([&](const ScriptedMessages::Shown&) {
            if (messages.shown().size() == 1 && !replaced)
                whenModal("QFileDialog", [&](QWidget* dialog) {
                    openedAgain = true;
                    static_cast<QDialog*>(dialog)->reject();
                });
        });
        chooseInFileDialog(dir.filePath(typed), typed.endsWith(".csv") ? "CSV (*.csv)" : "");
        InteropWindows::exportEntries(&m_parent);
        QVERIFY(!messages.shown().isEmpty());
        QCOMPARE(messages.texts()[0], told.arg(QDir::toNativeSeparators(dir.filePath(typed))));
        QCOMPARE(openedAgain, !replaced);
        if (typed.startsWith("old")) {
            QFile written(
                dir.filePath(QFileInfo(typed).suffix().isEmpty() ? typed + ".vcf" : typed));
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll() != before, replaced);
        }
        QVERIFY(book.open(QIODevice::ReadOnly));
        QCOMPARE(book.readAll(), bookBefore);
    }

    // A failure is told in a message box, and nothing else opens.
    void failureIsToldPlainly() {
        ScriptedMessages messages;
        chooseInFileDialog(bookfixture::writeFile(QDir(m_dir->path()), "notes.csv",
                                                  "LastName,Telephone\nGood,1\n\"Open,2\n"),
                           {});
        InteropWindows::importEntries(&m_parent);
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.shown()[0].text.contains("a quote is missing"));
        QCOMPARE(messages.shown()[0].style, 48);
    }

    // A CSV file whose encoding its start does not settle (a few Greek letters that read as
    // Western ones too) opens the preview: the rows follow the choices, and the import reads
    // the file as chosen. Cancelling imports nothing.
    void unsureCsvIsPreviewedAndReadAsChosen() {
        const QString file =
            bookfixture::writeFile(QDir(m_dir->path()), "short.csv",
                                   "Last Name;Mobile Phone\n\xD0\xE1\xF0\xDC\xF2;6971\n");
        QStringList shown;
        chooseInFileDialog(file, {});
        whenModal("CsvPreviewDialog", [&](QWidget* modal) {
            auto* preview = static_cast<CsvPreviewDialog*>(modal);
            const QList<QComboBox*> boxes = preview->findChildren<QComboBox*>();
            QCOMPARE(boxes.size(), 2);
            auto* rows = preview->findChild<QTableWidget*>();
            boxes[0]->setCurrentIndex(boxes[0]->findData("windows-1252"));
            boxes[1]->setCurrentIndex(boxes[1]->findData(","));
            shown << rows->item(0, 0)->text();
            boxes[0]->setCurrentIndex(boxes[0]->findData("windows-1253"));
            boxes[1]->setCurrentIndex(boxes[1]->findData(";"));
            shown << rows->horizontalHeaderItem(1)->text() << rows->item(0, 0)->text();
            preview->accept();
        });
        QString summary;
        readSummary(&summary);
        InteropWindows::importEntries(&m_parent);
        QCOMPARE(shown, (QStringList{"ÐáðÜò;6971", "Mobile Phone", "Παπάς"}));
        QVERIFY2(summary.contains("Entries added: 1."), qPrintable(summary));
        QCOMPARE(bookfixture::entriesOf(m_dir->filePath("book.zdx")),
                 (QList{bookfixture::entry("Παπάς", " ", "6971")}));

        chooseInFileDialog(file, {});
        whenModal("CsvPreviewDialog",
                  [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        InteropWindows::importEntries(&m_parent);
        QCOMPARE(bookfixture::entriesOf(m_dir->filePath("book.zdx")).size(), 1);
    }
};

QTEST_MAIN(TestInteropWindows)
#include "test_interopwindows.moc"
