// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Texts longer than their place: a paste into any box is cut to the box's limit, and a text
// that reaches the engine by another path is refused with 3163 and a message, never saved
// cut short.

#include "phonebookfixture.h"
#include "scriptedmessages.h"

#include "engine/database.h"
#include "phonebook/format.h"
#include "records/frmFind.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <atomic>
#include <map>
#include <mutex>
#include <sqlite3.h>

namespace {

QList<Entry> oneEntry() {
    return {entry(QStringLiteral("Adams"), QStringLiteral("Ann"), QStringLiteral("100"))};
}

// Greek, so that a limit counted in bytes would show.
QString textOf(qsizetype length) {
    return QString(length, QChar(0x03B1));
}

// SQLite's own files, on a disk that fills when told: from then on a write that would make a
// file longer fails as on a full disk. In place of the default file system while it lives, on
// any machine and without a file system of its own.
class FullDisk {
public:
    FullDisk() {
        s_real = sqlite3_vfs_find(nullptr);
        m_vfs = *s_real;
        m_vfs.zName = "zd-full-disk";
        m_vfs.szOsFile = s_real->szOsFile;
        m_vfs.xOpen = open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FullDisk() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(s_real, 1);
        s_full = false;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void fill() { s_full = true; }

private:
    // The real file's methods, but for the write.
    struct Methods {
        sqlite3_io_methods methods;
        const sqlite3_io_methods* real;
    };

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        const int result = s_real->xOpen(s_real, name, file, flags, outFlags);
        if (result != SQLITE_OK || !file->pMethods)
            return result;
        static std::map<const sqlite3_io_methods*, Methods> wrapped;
        static std::mutex guard;
        const std::lock_guard<std::mutex> lock(guard);
        Methods& methods = wrapped[file->pMethods];
        if (!methods.real) {
            methods.methods = *file->pMethods;
            methods.methods.xWrite = write;
            methods.real = file->pMethods;
        }
        file->pMethods = &methods.methods;
        return result;
    }

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        const sqlite3_io_methods* real = reinterpret_cast<const Methods*>(file->pMethods)->real;
        sqlite3_int64 size = 0;
        if (s_full && (real->xFileSize(file, &size) != SQLITE_OK || offset + amount > size))
            return SQLITE_FULL;
        return real->xWrite(file, data, amount, offset);
    }

    static inline sqlite3_vfs* s_real = nullptr;
    static inline std::atomic<bool> s_full = false;
    sqlite3_vfs m_vfs{};
};

} // namespace

class TestLimits : public QObject {
    Q_OBJECT

    // Pastes `text` into `box` of `form` (with the browser behind it), which holds "ab"
    // already; `pasted` is what the box then holds.
    static void pasteInto(RecordForm form, const QString& box, const QString& text,
                          QString& pasted) {
        PhoneBookFixture book(oneEntry());
        ScriptedMessages messages;
        frmFind browser;
        QVERIFY(showBrowser(browser));
        const std::unique_ptr<QDialog> dialog = makeRecordDialog(form, browser);
        QWidget* window = dialog ? dialog.get() : &browser;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));

        const QByteArray name = box.toLatin1();
        setBoxText(window, name.constData(), QStringLiteral("ab"));
        auto* target = window->findChild<QWidget*>(box);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_End); // pasted after what the box holds
        QApplication::clipboard()->setText(text);
        QTest::keySequence(target, QKeySequence::Paste);
        pasted = boxText(window, name.constData());

        if (dialog)
            dialog->close();
        click(button(&browser, "Command5"));
        QVERIFY(messages.shown().isEmpty());
    }

private slots:
    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    void pasteIsCutToTheBox_data() { boxRows(true); }

    // The boxes of an entry, and with `search` the search dialog's boxes too.
    static void boxRows(bool search) {
        QTest::addColumn<RecordForm>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("limit");
        const QList<std::pair<const char*, int>> entryBoxes = {
            {"txtLastName", 50}, {"txtFirstName", 20}, {"txtTel", 20},  {"txtOtherTel", 100},
            {"txtAddress", 200}, {"txtInfo", 200},     {"txtEmail", 50}};
        for (const RecordForm form : {RecordForm::Browser, RecordForm::NewRecord})
            for (const auto& [box, limit] : entryBoxes)
                QTest::addRow("%s.%s", formName(form), box) << form << box << limit;
        if (search)
            for (const auto& [box, limit] : entryBoxes.mid(0, 3))
                QTest::addRow("%s.%s", formName(RecordForm::Search), box)
                    << RecordForm::Search << box << limit;
    }

    // Pasted into a box that holds a text already: the whole stays within the limit.
    void pasteIsCutToTheBox() {
        QFETCH(RecordForm, form);
        QFETCH(QString, box);
        QFETCH(int, limit);
        QString text;
        pasteInto(form, box, textOf(2 * limit + 7), text);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text.size(), limit);
        QCOMPARE(text.count(QStringLiteral("ab")), 1); // what the box held stays
    }

    void pasteKeepsCharactersWhole_data() { boxRows(false); }

    // A character outside the Basic Multilingual Plane that an entry box's limit would split
    // is left out whole: half of it would be stored as a broken character.
    void pasteKeepsCharactersWhole() {
        QFETCH(RecordForm, form);
        QFETCH(QString, box);
        QFETCH(int, limit);
        const QString wide = QString::fromUcs4(U"\U0001D538", 1);
        QString text;
        pasteInto(form, box, textOf(limit - 3) + wide + wide, text);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text.size(), limit - 1);
        QVERIFY(!text.contains(wide.front()));
        QCOMPARE(text.count(QStringLiteral("ab")), 1);
    }

    void pasteIntoOneLineKeepsWhatIsShown_data() {
        QTest::addColumn<RecordForm>("form");
        QTest::addColumn<QString>("box");
        for (const RecordForm form : {RecordForm::Browser, RecordForm::NewRecord})
            for (const char* box : {"txtLastName", "txtFirstName", "txtTel", "txtEmail"})
                QTest::addRow("%s.%s", formName(form), box) << form << box;
    }

    // A one-line box shows a pasted line break as a space; it holds a space too, so that what
    // is saved, and then searched for, is what the user saw.
    void pasteIntoOneLineKeepsWhatIsShown() {
        QFETCH(RecordForm, form);
        QFETCH(QString, box);
        QString text;
        pasteInto(form, box, QStringLiteral("one\ntwo\r\n"), text);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text, QStringLiteral("abone two  "));
    }

    void tooLongForTheFieldIsRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("adding");
        const QList<std::pair<const char*, int>> fields = {
            {"Telephone", 20}, {"Other_Telephones", 200},
            {"FirstName", 20}, {"Address", 200},
            {"Info", 200},     {"E-Mail", 50},
            {"LastName", 50}};
        for (const auto& [field, size] : fields)
            QTest::addRow("edited %s", field) << field << size << false;
        QTest::addRow("new entry") << "LastName" << 50 << true;
    }

    // The size counts characters: one outside the Basic Multilingual Plane is one, though
    // it takes two UTF-16 units.
    void tooLongForTheFieldIsRefused() {
        QFETCH(QString, field);
        QFETCH(int, size);
        QFETCH(bool, adding);
        PhoneBookFixture book(oneEntry());
        const Entry before = book.entries().first();
        const auto db = engine::Database::OpenDatabase(book.filePath(), false);
        const auto entries = db->OpenRecordset(phonebook::fullListSource);
        const auto save = [&](const QString& text) {
            try {
                if (adding) {
                    entries->AddNew();
                    entries->SetValue(QStringLiteral("Telephone"), QStringLiteral("200"));
                    entries->SetValue(QStringLiteral("FirstName"), QStringLiteral("x"));
                } else {
                    entries->MoveFirst();
                    entries->Edit();
                }
                entries->SetValue(field, text);
                entries->Update();
            } catch (const engine::EngineError& failure) {
                entries->CancelUpdate();
                return failure.record().Number;
            }
            return 0;
        };
        QCOMPARE(save(textOf(size + 1)), engine::Err::TooLong);
        QCOMPARE(book.entries(), QList<Entry>{before});

        QString widest;
        for (int i = 0; i < size; ++i)
            widest += QString::fromUcs4(U"\U0001D538", 1);
        QCOMPARE(save(widest), 0);
        const QString key = field == QLatin1String("Telephone") ? widest
                            : adding                            ? QStringLiteral("200")
                                                                : QStringLiteral("100");
        QCOMPARE(book.entryWithTelephone(key).value(field).toString(), widest);
    }

    // A longer text put into a box by code is shown whole; writing it back is refused with
    // the engine's report, the user is asked before anything is dropped, and the entry in the
    // file stays as it was.
    void browserTellsOfTooLongText() {
        PhoneBookFixture book(oneEntry());
        const Entry before = book.entries().first();
        ScriptedMessages messages; // the question is answered No, its default
        frmFind browser;
        QVERIFY(showBrowser(browser));
        setBoxText(&browser, "txtOtherTel", textOf(201));
        QCOMPARE(boxText(&browser, "txtOtherTel").size(), 201);
        click(button(&browser, "Command4"));
        QCOMPARE(messages.shown().size(), 2);
        const QString report = messages.texts().first();
        QVERIFY2(report.startsWith(QStringLiteral("Error #3163")) &&
                     report.contains(QStringLiteral("Other_Telephones")),
                 qPrintable(report));
        QVERIFY(browser.isVisible());
        QCOMPARE(boxText(&browser, "txtOtherTel").size(), 201);
        QCOMPARE(book.entries(), QList<Entry>{before});
        click(button(&browser, "Command5"));
        QCOMPARE(book.entries(), QList<Entry>{before});
    }

    void fullDiskIsToldPlainly_data() {
        QTest::addColumn<RecordForm>("form");
        QTest::newRow("an edit in the browser") << RecordForm::Browser;
        QTest::newRow("a new entry") << RecordForm::NewRecord;
    }

    // A full disk is not the program's failure: the user reads that the entry was not saved
    // and what to do, not the report that asks to tell its authors.
    void fullDiskIsToldPlainly() {
        QFETCH(RecordForm, form);
        PhoneBookFixture book(oneEntry());
        const QList<Entry> before = book.entries();
        ScriptedMessages messages; // the question to discard the edit is answered No
        {
            FullDisk disk;
            frmFind browser;
            QVERIFY(showBrowser(browser));
            disk.fill();
            const std::unique_ptr<QDialog> dialog = makeRecordDialog(form, browser);
            QWidget* window = dialog ? dialog.get() : &browser;
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window));
            setBoxText(window, "txtTel", QStringLiteral("200"));
            setBoxText(window, "txtLastName", QStringLiteral("Βασιλείου"));
            setBoxText(window, "txtAddress", QStringLiteral("Οδός Αθηνών 12"));
            click(button(window, "Command4"));
            QVERIFY(!messages.texts().isEmpty());
            const QString told = messages.texts().first();
            QVERIFY2(told.startsWith(QStringLiteral("The entry was not saved.")) &&
                         told.contains(QStringLiteral("the disk is full")) &&
                         told.contains(QStringLiteral("Free some space")) &&
                         !told.contains(QStringLiteral("report this error")),
                     qPrintable(told));
            QVERIFY(window->isVisible());
            if (dialog)
                dialog->close();
            click(button(&browser, "Command5"));
        }
        QCOMPARE(book.entries(), before);
    }
};

QTEST_MAIN(TestLimits)
#include "test_limits.moc"
