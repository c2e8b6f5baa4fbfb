// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The list window: filtering as the user types, the count, Escape, Enter and double-click to
// the browser, copying, the e-mail and telephone links, export, and the remembered columns.

#include "listbook.h"
#include "modal.h"
#include "scriptedmessages.h"

#include "entrylist/contactlinks.h"
#include "entrylist/entrymodel.h"
#include "entrylist/frmList.h"
#include "state/usersettings.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Added out of order on purpose of sorting: the list shows them as Παπαδάκης, Παπαδόπουλος, Adams,
// Brown, Brownson, in rows 0 to 4. The tests' row numbers and counts rest on this order, so a new
// entry here shifts them.
QList<Entry> listBook() {
    return {entry("Brownson", "Betty", "3103", "betty@example.org"),
            entry(QStringLiteral("Παπαδόπουλος"), QStringLiteral("Γιώργος"), "+30 6901"),
            entry("Adams", "Ann", "2101"), entry("Brown", "Bob", "2102"),
            entry(QStringLiteral("Παπαδάκης"), QStringLiteral("Μαρία"), "6902")};
}

// Every number shown has the room it needs in the telephone column.
bool numbersFit(QTableView* grid) {
    const QAbstractItemView* view = grid; // where the size for the contents is public
    return grid->columnWidth(EntryModel::Telephone) >=
           view->sizeHintForColumn(EntryModel::Telephone);
}

// The window over the book, shown and taking input.
struct ListWindow {
    // Declared before the window, so the file exists when the constructor loads it. The destructor
    // deletes the window first, and the directory goes only after that.
    ListBook book{listBook()};
    frmList* window = new frmList;

    ListWindow() {
        // The destructor deletes the window, so closing it must not delete it as well.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        if (!window->load(book.directory(), book.fileName()))
            QTest::qFail("the list did not load", __FILE__, __LINE__);
        window->show();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the list did not become active");
    }
    ~ListWindow() { delete window; }

    QLineEdit* filter() const { return window->findChild<QLineEdit*>("txtFilter"); }
    QTableView* grid() const { return window->findChild<QTableView*>("grdEntries"); }
    QString count() const { return window->findChild<QLabel*>("lblCount")->text(); }
    // Needs a current row; without one the index gives row -1.
    QString currentLastName() const {
        return window->model().entryAt(grid()->currentIndex().row())->lastName;
    }

    // Key by key, as the user types; Greek through key events that carry the text.
    void type(const QString& text) const {
        filter()->setFocus();
        for (const QChar c : text) {
            // A key click takes a Latin-1 character, which Greek letters are not. 'b' has code 98
            // and is clicked, while 'Π' has code 928 and goes out as a press and a release.
            if (c.unicode() < 128) {
                QTest::keyClick(filter(), c.toLatin1());
                continue;
            }
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(filter(), &event);
            }
        }
    }

    // Opens the context menu on `row` and picks the entry `text` (nothing when it is absent).
    QStringList pickFromMenu(int row, const QString& text) const {
        QStringList offered;
        // Set before the menu is requested, because the request below returns only when the menu
        // has closed. The timer fires while the menu is open, fills `offered` and closes it.
        // Everything is captured by reference, so it has to run before this method returns.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == text)
                    chosen = action;
            }
            // Closed before the action is triggered, so that what the action does runs with no
            // popup open.
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        // The rectangle is in the viewport's coordinates, the ones this signal carries. It is
        // empty for a row scrolled out of view, so `row` has to be visible.
        const QRect cell = grid()->visualRect(window->model().index(row, 0));
        emit grid()->customContextMenuRequested(cell.center());
        return offered;
    }
};

} // namespace

// The tests share one settings directory for the whole run, so a layout kept by one window can
// reach the next test's. Those that depend on how a fresh list opens clear the settings first.
class TestListWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and drops an opener left by the one before. The context menu's test
    // installs one that refers to a local list, which is gone once that test ends.
    void init() { contactlinks::setOpener({}); }

    void filtersAsTheUserTypes();
    void unfinishedPatternIsSaidBesideTheBox();
    void enterAndDoubleClickOpenTheEntry();
    void copiesTheSelectedEntries();
    void contextMenuCopiesTheNumberAndLinks();
    void exportsThePdfWhereTheUserChose();
    void countsWhatAnotherConnectionWrites_data();
    void countsWhatAnotherConnectionWrites();
    void missingFileIsTold();
    void columnsAreRemembered();
    void opensBesideTheMainWindowInsideTheScreen_data();
    void opensBesideTheMainWindowInsideTheScreen();
    void telephoneNumbersAreNeverCut_data();
    void telephoneNumbersAreNeverCut();
    void keptWidthsGrowWithALargerFont();
};

void TestListWindow::filtersAsTheUserTypes() {
    ListWindow list;
    QCOMPARE(list.count(), "5 of 5");
    QVERIFY(list.window->windowTitle().contains(list.book.fileName()));
    QCOMPARE(list.currentLastName(), QStringLiteral("Παπαδάκης"));

    // The count is awaited, not read at once, since the filter need not have taken effect when the
    // last key returns.
    list.type("bro");
    QTRY_COMPARE(list.count(), "2 of 5");
    QCOMPARE(list.currentLastName(), "Brown");
    // The box now holds "bro betty". The two words match in different fields, last name and first
    // name, and both must match, so Brown, Bob drops out.
    list.type(" betty");
    QTRY_COMPARE(list.count(), "1 of 5");
    QCOMPARE(list.currentLastName(), "Brownson");

    QTest::keyClick(list.filter(), Qt::Key_Escape);
    QTRY_COMPARE(list.count(), "5 of 5");
    QVERIFY(list.filter()->text().isEmpty());

    // Capitals without accents must find the name written in small letters with its accent.
    list.type(QStringLiteral("ΠΑΠΑΔΟ"));
    QTRY_COMPARE(list.count(), "1 of 5");
    QCOMPARE(list.currentLastName(), QStringLiteral("Παπαδόπουλος"));
}

void TestListWindow::unfinishedPatternIsSaidBesideTheBox() {
    ListWindow list;
    // Catches message boxes, so the test can show at its end that the unfinished pattern raised
    // none.
    ScriptedMessages messages;
    list.type("[ab");
    QTRY_COMPARE(list.count(), "unfinished pattern");
    QCOMPARE(list.grid()->model()->rowCount(), 0);
    // The box now holds "[ab]", one letter out of the two, which finds Adams, Brown and Brownson.
    list.type("]");
    QTRY_COMPARE(list.count(), "3 of 5");
    QVERIFY(messages.shown().isEmpty());
}

void TestListWindow::enterAndDoubleClickOpenTheEntry() {
    ListWindow list;
    QSignalSpy opened(list.window, &frmList::openInBrowser);
    list.type("b");
    QTRY_COMPARE(list.count(), "2 of 5");
    QCOMPARE(list.currentLastName(), "Brown");
    QTest::keyClick(list.filter(), Qt::Key_Down); // the arrows move in the list from the box
    QCOMPARE(list.currentLastName(), "Brownson");
    QTest::keyClick(list.filter(), Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    // The signal carries the entry's bookmark, not its row, and rowOf() leads back to the entry.
    // Taking the signal out empties the spy, so the next count starts from zero again.
    const QByteArray chosen = opened.takeFirst().at(0).toByteArray();
    QCOMPARE(list.window->model().entryAt(list.window->model().rowOf(chosen))->lastName,
             "Brownson");

    const QRect cell = list.grid()->visualRect(list.grid()->model()->index(0, 1));
    // A double-click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(list.grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list.grid()->viewport(), Qt::LeftButton, {}, cell.center());
    // One signal for the whole gesture: the plain click that comes first must open nothing.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(list.window->model().entryAt(0)->bookmark, opened.first().at(0).toByteArray());
}

void TestListWindow::copiesTheSelectedEntries() {
    ListWindow list;
    list.grid()->setFocus();
    // Row 3 is Brown and row 4 Brownson. selectRow() replaces the selection, and the Select flag
    // below adds to it, so both rows end up selected.
    list.grid()->selectRow(3);
    list.grid()->selectionModel()->select(list.grid()->model()->index(4, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Emptied first, so that what is read below can only come from this copy.
    QApplication::clipboard()->clear();
    QTest::keySequence(list.grid(), QKeySequence::Copy);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), "Last name\tFirst name\tTelephone\tOther telephones\tE-mail\n"
                             "Brown\tBob\t2102\t\t\n"
                             "Brownson\tBetty\t3103\t\tbetty@example.org\n");
    QCOMPARE(QString::fromUtf8(copied->data("text/vcard")).count("BEGIN:VCARD"), 2);
}

void TestListWindow::contextMenuCopiesTheNumberAndLinks() {
    ListWindow list;
    QList<QUrl> opened;
    // Takes the place of the desktop's own handling: the links are noted here and no mail or
    // telephone program is started.
    contactlinks::setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    QStringList offered = list.pickFromMenu(1, "Copy Number"); // Παπαδόπουλος
    // This entry has no e-mail address, so the menu leaves out "Write E-mail".
    QCOMPARE(offered, (QStringList{"Open", "Copy", "Copy Number", "Call"}));
    QCOMPARE(QApplication::clipboard()->text(), "+30 6901");
    list.pickFromMenu(1, "Call");
    list.pickFromMenu(4, "Write E-mail"); // Brownson
    // The link drops the blank in "+30 6901", while the copied number above keeps it as it was
    // entered.
    QCOMPARE(opened, (QList<QUrl>{QUrl("tel:+306901"), QUrl("mailto:betty@example.org")}));
}

// The file dialog opens at the book with the book's name; the user is told where it went.
void TestListWindow::exportsThePdfWhereTheUserChose() {
    ListWindow list;
    QTemporaryDir out;
    const QString pdf = out.filePath("chosen.pdf");
    list.type("bro");
    QTRY_COMPARE(list.count(), "2 of 5");
    ScriptedMessages messages;
    QString opened, named;
    // Arranged before the click, since the file dialog keeps control until it is answered. The
    // function notes the folder and the name the dialog proposes while it is still open.
    chooseInFileDialog(pdf, {}, [&](QFileDialog* dialog) {
        opened = dialog->directory().absolutePath();
        named = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    });
    list.window->findChild<QPushButton*>("cmdPdf")->click();
    QCOMPARE(opened, QDir(list.book.directory()).absolutePath());
    // The base name of "book.zdx" is "book", so the dialog has to propose "book.pdf".
    QCOMPARE(named, QFileInfo(list.book.fileName()).completeBaseName() + ".pdf");
    // The size of a file that does not exist is 0, so this checks both that the file is there and
    // that it holds something.
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(
        messages.texts(),
        QStringList{
            QStringLiteral("The list was written to \"%1\".").arg(QDir::toNativeSeparators(pdf))});
}

void TestListWindow::countsWhatAnotherConnectionWrites_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("the whole book") << ""
                                    << "5 of 5"
                                    << "6 of 6";
    // The new entry, Brownlow, matches "bro" too, so both numbers rise: 2 of 5 becomes 3 of 6.
    QTest::newRow("filtered") << "bro"
                              << "2 of 5"
                              << "3 of 6";
    // The filter typed after the write and cleared again reads the whole book anew.
    QTest::newRow("filter cleared") << "x"
                                    << "0 of 5"
                                    << "6 of 6";
}

// Another connection adds an entry while the list is open: the list shows it, and its counts
// are exact.
void TestListWindow::countsWhatAnotherConnectionWrites() {
    QFETCH(QString, filter);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ListWindow list;
    list.type(filter);
    QTRY_COMPARE(list.count(), before);
    {
        // A connection apart from the list's own, closed at the end of the block, before the new
        // count is awaited.
        const auto elsewhere = list.book.open();
        addEntries(*elsewhere, {entry("Brownlow", "Bea", "4104")});
    }
    // In the other rows nothing touches the list after the write, so it has to notice the new
    // entry by itself.
    if (filter == "x")
        list.filter()->clear();
    QTRY_COMPARE(list.count(), after);
    // The first word of "3 of 6" is 3, and the model must hold that many rows. The label alone
    // could be right over rows that are out of date.
    QCOMPARE(list.window->model().rowCount(), after.section(' ', 0, 0).toInt());
}

void TestListWindow::missingFileIsTold() {
    QTemporaryDir empty;
    ScriptedMessages messages;
    frmList window;
    QVERIFY(!window.load(empty.path(), "gone.zdx"));
    QCOMPARE(messages.shown().size(), 1);
    // Only the start of the message is fixed here; the reason that may follow is left open.
    QVERIFY(messages.texts().first().startsWith("The phone book \"gone.zdx\" cannot be listed."));
    QCOMPARE(window.model().rowCount(), 0);
}

void TestListWindow::columnsAreRemembered() {
    {
        ListWindow list;
        QHeaderView* header = list.grid()->horizontalHeader();
        // moveSection() takes places on screen, so the column's present place is looked up first.
        // resizeSection() takes the column's own number, wherever it stands.
        header->moveSection(header->visualIndex(EntryModel::Telephone), 0);
        header->resizeSection(EntryModel::LastName, 222);
    }
    // The first window was deleted at the end of the block without being closed, so its layout
    // must have been kept by then.
    ListWindow again;
    QHeaderView* header = again.grid()->horizontalHeader();
    QCOMPARE(header->logicalIndex(0), int(EntryModel::Telephone));
    QCOMPARE(header->sectionSize(EntryModel::LastName), 222);
}

void TestListWindow::opensBesideTheMainWindowInsideTheScreen_data() {
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<bool>("besideIt");
    // The second window reaches to x 789 and the third to y 789, too near an edge for the list to
    // open beside them. For those two it only has to lie within the screen.
    QTest::newRow("room to its right") << QRect(0, 10, 100, 150) << true;
    QTest::newRow("at the screen's right edge") << QRect(600, 300, 190, 150) << false;
    QTest::newRow("low on the screen") << QRect(0, 700, 100, 90) << false;
}

// Placed by the main window's real frame, and never out of the screen's reach.
void TestListWindow::opensBesideTheMainWindowInsideTheScreen() {
    QFETCH(QRect, mainWindow);
    QFETCH(bool, besideIt);
    userSettings()->clear(); // no place kept from an earlier run
    QWidget main;
    main.setGeometry(mainWindow);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    ListBook book(listBook());
    // A child of the main window, which deletes it if it still exists at the end of the test.
    auto* list = new frmList(&main);
    QVERIFY(list->load(book.directory(), book.fileName()));
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    const QRect area = list->screen()->availableGeometry();
    QVERIFY2(area.contains(list->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(list->x())
                                                                  .arg(list->y())
                                                                  .arg(list->width())
                                                                  .arg(list->height())));
    if (besideIt) {
        // right() is the last pixel inside the frame, so 1 leads to the first one outside it, and
        // 8 more are the gap. A frame from 0 and 100 wide has right() 99, which puts the list at
        // 108.
        QCOMPARE(list->x(), main.frameGeometry().right() + 1 + 8);
        QCOMPARE(list->y(), main.frameGeometry().top());
    }
    list->close();
}

void TestListWindow::telephoneNumbersAreNeverCut_data() {
    QTest::addColumn<qreal>("desktopPoints");
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("14 pt") << 14.0;
}

// The longest number a phone book takes fits its column as the list opens.
void TestListWindow::telephoneNumbersAreNeverCut() {
    QFETCH(qreal, desktopPoints);
    // Widths kept by an earlier test would otherwise take the place of those the list chooses for
    // itself.
    userSettings()->clear();
    const QFont before = QApplication::font();
    // A failed check returns from the test at once, and the guard puts the font back even then.
    // The font belongs to the whole application and would change the tests that follow.
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont font = before;
    font.setPointSizeF(desktopPoints);
    QApplication::setFont(font);
    // Which of these is widest depends on the font, as blanks, digits and the plus sign differ in
    // width. The column has to have room for each of them.
    ListBook book({entry("Adams", "Ann", "+30 210 123 4567 890"),
                   entry("Brown", "Bob", "88888888888888888888"),
                   entry("Carter", "Cy", "+8888888888888888888")});
    frmList list;
    // The window is a local variable, so closing it must not delete it.
    list.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(list.load(book.directory(), book.fileName()));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto* grid = list.findChild<QTableView*>("grdEntries");
    QVERIFY(numbersFit(grid));
}

// Widths kept in a 9 pt run open wider at 14 pt, and never narrower than their headings.
void TestListWindow::keptWidthsGrowWithALargerFont() {
    userSettings()->clear();
    int kept = 0;
    {
        ListWindow list;
        QHeaderView* header = list.grid()->horizontalHeader();
        header->resizeSection(EntryModel::LastName, 150);
        // Far narrower than its heading, for the check at the end that no column opens below its
        // heading's width.
        header->resizeSection(EntryModel::FirstName, 5);
        // The unit the kept widths are scaled by. It is read in this block, while the first window
        // and its font still exist.
        kept = list.grid()->fontMetrics().averageCharWidth();
    }
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont font = before;
    // Scaled from the present size, so the ratio is that of 14 pt to 9 pt whatever size the tests
    // run at.
    font.setPointSizeF(before.pointSizeF() * 14 / 9);
    QApplication::setFont(font);
    ListWindow larger;
    QHeaderView* header = larger.grid()->horizontalHeader();
    const int now = larger.grid()->fontMetrics().averageCharWidth();
    // If the larger font had the same average width, the comparison below would hold without any
    // growth.
    QVERIFY(now > kept);
    // Multiplied before dividing, as whole numbers lose the remainder. With widths of 6 and 9, 150
    // * 9 / 6 is 225, while 9 / 6 taken first would be 1 and leave 150.
    QCOMPARE(header->sectionSize(EntryModel::LastName), 150 * now / kept);
    for (int column = 0; column < header->count(); ++column)
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(QString::number(column)));
    QVERIFY(numbersFit(larger.grid()));
}

// The list keeps its column layout in the user's settings: here, a temporary directory.
int main(int argc, char** argv) {
    // Declared first and so removed last, after the test and the application are gone.
    QTemporaryDir settings;
    // Set before the application exists, so that no settings are looked up in the user's real
    // directory first.
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestListWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_listwindow.moc"
