// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// File › Import... and Export... on a real phone book: the file dialog, then the summary
// window with what was done; export adds the extension of the format chosen.
#include "appstate.h"
#include "bookfixture.h"
#include "csvpreviewdialog.h"
#include "interopwindows.h"
#include "modal.h"
#include "scriptedmessages.h"
#include "summarydialog.h"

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

// Picks `file` with `filter` in the next file dialog and accepts it.
void chooseInFileDialog(const QString& file, const QString& filter) {
    whenModal("QFileDialog", [=](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        // The name as a user types it into the dialog's name box.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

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

    void exportWritesTheFormatChosen() {
        bookfixture::addEntries(m_dir->filePath("book.zdx"),
                                {bookfixture::entry("Ιωάννου", "Άννα", "210 1")});
        QString summary;
        chooseInFileDialog(m_dir->filePath("contacts"), "vCard 4.0 (*.vcf)");
        readSummary(&summary);
        InteropWindows::exportEntries(&m_parent);
        QVERIFY2(summary.contains("Entries exported: 1."), qPrintable(summary));
        QFile written(m_dir->filePath("contacts.vcf"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("VERSION:4.0"));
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
