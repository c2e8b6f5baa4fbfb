// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The search: the dialog's criteria, the counts it tells, what the stored query finds, the
// two button modes of the browser and the way back to the full list.

#include "modal.h"
#include "phonebookfixture.h"
#include "scriptedmessages.h"
#include "windowclosing.h"

#include "phonebook/trap.h"
#include "records/frmFind.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

// Full list under the Greek order: Παπαδάκης, Παπαδόπουλος, Adams, Brown, Brownson, Nullman.
QList<Entry> searchBook() {
    // The entries are listed out of order on purpose, so a sorted result cannot come from the
    // order they went in. Nullman has a Null first name, and his number shares the "21" of Adams
    // and Brown, which lets a search show that he is left out.
    return {entry(QStringLiteral("Brownson"), QStringLiteral("Betty"), QStringLiteral("3103")),
            entry(QStringLiteral("Παπαδόπουλος"), QStringLiteral("Γιώργος"), "6901"),
            entry(QStringLiteral("Adams"), QStringLiteral("Ann"), QStringLiteral("2101")),
            entry(QStringLiteral("Nullman"), QVariant(), QStringLiteral("2109")),
            entry(QStringLiteral("Brown"), QStringLiteral("Bob"), QStringLiteral("2102")),
            entry(QStringLiteral("Παπαδάκης"), QStringLiteral("Μαρία"), "6902")};
}

// The last names the navigation buttons reach, from the first entry on.
QStringList walk(frmFind& browser) {
    click(navigation(browser, "cmdFirst"));
    QStringList names{boxText(&browser, "txtLastName")};
    // Next on the last entry stays there, so a repeated name ends the walk. Two neighbours with
    // the same last name would end it too early; the names in searchBook all differ.
    for (;;) {
        click(navigation(browser, "cmdNext"));
        const QString name = boxText(&browser, "txtLastName");
        if (name == names.last())
            return names;
        names.append(name);
    }
}

// Command6 is shown in results mode and hidden in normal mode. A hidden window reports its buttons
// as not visible, so ask this while the browser is open.
bool inResultsMode(frmFind& browser) {
    return button(&browser, "Command6")->isVisible();
}

} // namespace

// Searches a small book through the browser's search dialog and checks what is told, what is found
// and what mode the browser is in. A search that finds entries narrows the browser to them and
// swaps Command4 for Command6, which leads back to the full list; one that finds nothing or fails
// leaves the browser on the full list. The last criteria stay in the application state, which
// outlives the browser. Each test ends in normal mode, because Command4, which closes the browser,
// is hidden in the other.
class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    void buttonsFollowTheMode_data();
    void buttonsFollowTheMode();
    void findsAndCounts_data();
    void findsAndCounts();
    void noSearchWithoutConfirmedCriteria_data();
    void noSearchWithoutConfirmedCriteria();
    void modeChangeNeverLeavesTheFocusOnDelete();
    void resultsModeEditsAndDeletesThePhoneBook();
    void closingInResultsModeReopensOnTheFullList();
    void failedSearchIsToldAndKeepsNormalMode_data();
    void failedSearchIsToldAndKeepsNormalMode();
};

// Each row gives enabled and visible for normal mode, then the same pair for results mode. Insert,
// Search and Cancel stay in sight but disabled among results, while the two Ok buttons take turns.
void TestSearch::buttonsFollowTheMode_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("normalEnabled");
    QTest::addColumn<bool>("normalVisible");
    QTest::addColumn<bool>("resultsEnabled");
    QTest::addColumn<bool>("resultsVisible");
    QTest::newRow("Insert") << "Command1" << true << true << false << true;
    QTest::newRow("Delete") << "Command2" << true << true << true << true;
    QTest::newRow("Search") << "Command3" << true << true << false << true;
    QTest::newRow("Ok") << "Command4" << true << true << false << false;
    QTest::newRow("Cancel") << "Command5" << true << true << false << true;
    QTest::newRow("results Ok") << "Command6" << false << false << true << true;
    QTest::newRow("navigation") << "cmdNext" << true << true << true << true;
}

void TestSearch::buttonsFollowTheMode() {
    QFETCH(QString, control);
    QFETCH(bool, normalEnabled);
    QFETCH(bool, normalVisible);
    QFETCH(bool, resultsEnabled);
    QFETCH(bool, resultsVisible);
    PhoneBookFixture book(searchBook());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    const QAbstractButton* target = button(&browser, qPrintable(control));
    // Used three times: before the search, among the results, and after Command6, when the first
    // state must be back in full.
    const auto check = [&](bool enabled, bool visible) {
        QCOMPARE(target->isEnabled(), enabled);
        QCOMPARE(target->isVisible(), visible);
    };
    check(normalEnabled, normalVisible);
    // "Brown" fits two entries, so the browser does enter results mode.
    searchFor(browser, QStringLiteral("Brown"));
    check(resultsEnabled, resultsVisible);
    click(button(&browser, "Command6"));
    check(normalEnabled, normalVisible);
    click(button(&browser, "Command4"));
}

void TestSearch::findsAndCounts_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("tele");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("found"); // empty: the browser stays on the full list
    QTest::newRow("none") << "Zed"
                          << ""
                          << ""
                          << "No matching Records found !" << QStringList{};
    // "dam" lies inside "Adams": a criterion may match in the middle of a field.
    QTest::newRow("one") << "dam"
                         << ""
                         << ""
                         << "1 Record Found" << QStringList{"Adams"};
    QTest::newRow("several, in last-name order")
        << "Brown"
        << ""
        << ""
        << "2 Records found" << QStringList{"Brown", "Brownson"};
    // "own" alone fits Brown and Brownson, and "310" fits just 3103, so one result shows that the
    // criteria must hold together.
    QTest::newRow("all criteria on one entry") << "own"
                                               << ""
                                               << "310"
                                               << "1 Record Found" << QStringList{"Brownson"};
    QTest::newRow("first name alone") << ""
                                      << "B"
                                      << ""
                                      << "2 Records found" << QStringList{"Brown", "Brownson"};
    // The star stands for a run of characters: "B*n" fits both "Brown" and "Brownson".
    QTest::newRow("a pattern character acts as a pattern")
        << "B*n"
        << ""
        << ""
        << "2 Records found" << QStringList{"Brown", "Brownson"};
    QTest::newRow("Greek, in Greek order")
        << "Παπαδ"
        << ""
        << ""
        << "2 Records found" << QStringList{"Παπαδάκης", "Παπαδόπουλος"};
    // The last name fits and no first name was asked for, yet the Null first name keeps the entry
    // out.
    QTest::newRow("a Null first name is never found")
        << "Nullman"
        << ""
        << ""
        << "No matching Records found !" << QStringList{};
    // Three numbers contain 21: 2101, 2102 and 2109. The last is Nullman's, so two are counted.
    QTest::newRow("every entry with a first name")
        << ""
        << ""
        << "21"
        << "2 Records found" << QStringList{"Adams", "Brown"};
}

void TestSearch::findsAndCounts() {
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, tele);
    QFETCH(QString, told);
    QFETCH(QStringList, found);
    PhoneBookFixture book(searchBook());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    // Steps to the second entry, so that a search without results can be seen to leave the browser
    // where it was.
    click(navigation(browser, "cmdNext"));
    searchFor(browser, last, first, tele);
    // Comparing the whole list also proves that nothing else was told.
    QCOMPARE(messages.texts(), QStringList{told});
    QCOMPARE(messages.shown().first().style, MsgStyle::Information);
    // The criterion is kept whether or not it found something.
    QCOMPARE(appState().SearchLast, last);
    QCOMPARE(inResultsMode(browser), !found.isEmpty());
    if (found.isEmpty()) {
        QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Παπαδόπουλος"));
        click(button(&browser, "Command4"));
        return;
    }
    // Checked before walk, which goes to the first entry itself and would hide a wrong starting
    // place.
    QCOMPARE(boxText(&browser, "txtLastName"), found.first());
    QCOMPARE(walk(browser), found);
    click(button(&browser, "Command6"));
    QVERIFY(!inResultsMode(browser));
    // The way back must restore each entry in its order, not just the mode.
    QCOMPARE(walk(browser), book.lastNames());
    click(button(&browser, "Command4"));
}

void TestSearch::noSearchWithoutConfirmedCriteria_data() {
    QTest::addColumn<WindowAct>("close");
    // Return presses Ok in this dialog, so this row confirms empty criteria instead of cancelling.
    QTest::newRow("Ok with all boxes empty") << WindowAct(
        [](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Return); });
    QTest::newRow("Cancel") << closingBy(CloseBy::CancelButton, "cmdCancel");
    QTest::newRow("Escape") << closingBy(CloseBy::Escape, {});
    QTest::newRow("close box") << closingBy(CloseBy::CloseBox, {});
}

// After an earlier search that found entries, the dialog opens empty again, and closing it
// without criteria searches nothing and says nothing.
void TestSearch::noSearchWithoutConfirmedCriteria() {
    QFETCH(WindowAct, close);
    PhoneBookFixture book(searchBook());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    // Leaves "Brown" behind as the last criterion; the dialog must not show it again, and closing
    // must clear it.
    searchFor(browser, QStringLiteral("Brown"));
    click(button(&browser, "Command6"));
    click(navigation(browser, "cmdNext"));
    // Drops the count told by the first search, so that the check for no messages speaks of the
    // second dialog alone.
    messages.clear();

    QStringList shownTexts;
    whenModal(QStringLiteral("frmSearch"), [&](QWidget* dialog) {
        for (const char* name : {"txtLastName", "txtFirstName", "txtTel"})
            shownTexts.append(boxText(dialog, name));
        close(dialog);
    });
    click(button(&browser, "Command3"));
    QCOMPARE(shownTexts, QStringList(3, QString()));
    QVERIFY(messages.shown().isEmpty());
    QCOMPARE(appState().SearchLast, QString());
    QVERIFY(!inResultsMode(browser));
    // Still the second entry, where the step before the dialog put it: the full list was not
    // opened afresh.
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Παπαδόπουλος"));
    click(button(&browser, "Command4"));
}

// The button pressed from the keyboard is disabled or hidden by the change; a Space pressed
// after it must not land on Delete.
void TestSearch::modeChangeNeverLeavesTheFocusOnDelete() {
    PhoneBookFixture book(searchBook());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    // Needed by the first pass of the loop, where Command3 opens the dialog; Command6 opens none.
    whenModal(QStringLiteral("frmSearch"), [](QWidget* dialog) {
        setBoxText(dialog, "txtLastName", QStringLiteral("Brown"));
        click(button(dialog, "cmdOk"));
    });
    for (const char* pressed : {"Command3", "Command6"}) {
        QAbstractButton* target = button(&browser, pressed);
        // A real key press needs the button to hold the focus, which is what makes the change of
        // mode take the focus away from it.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Space);
        // The window's focus, which it takes again as it comes back to the front.
        QCOMPARE(browser.focusWidget(), browser.findChild<QWidget*>("txtLastName"));
    }
    QVERIFY(!inResultsMode(browser));
    QCOMPARE(messages.shown().size(), 1); // the count; no delete question
    click(button(&browser, "Command4"));
}

// Results are the book's own entries, not copies: an edit and a deletion made among them must be
// found in the book after the return to the full list.
void TestSearch::resultsModeEditsAndDeletesThePhoneBook() {
    PhoneBookFixture book(searchBook());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    searchFor(browser, QStringLiteral("Brown"));
    messages.clear();

    // Escape does nothing here, not even drop the edit.
    auto* info = browser.findChild<QWidget*>(QStringLiteral("txtInfo"));
    info->setFocus();
    QTest::keyClicks(info, QStringLiteral("found"));
    QTest::keyClick(info, Qt::Key_Escape);
    QVERIFY(browser.isVisible());
    QVERIFY(inResultsMode(browser));
    QCOMPARE(boxText(&browser, "txtInfo"), QStringLiteral("found"));

    // Moves to Brownson, the second of the two results, which leaves the edited Brown.
    click(navigation(browser, "cmdNext"));
    // The deletion asks first, and the answer must be waiting before the click.
    messages.answer(MsgResult::Yes);
    click(button(&browser, "Command2"));
    // The deleted entry was the last result, so the browser falls back to the one before it.
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Brown"));
    QCOMPARE(walk(browser), QStringList{"Brown"});
    QVERIFY(!book.lastNames().contains(QStringLiteral("Brownson")));

    click(navigation(browser, "cmdFirst"));
    // Puts the cursor behind "found", so the added mark gives "found!".
    QTest::keyClick(info, Qt::Key_End);
    QTest::keyClicks(info, QStringLiteral("!"));
    // The edit is still unsaved here; leaving results mode has to save it.
    click(button(&browser, "Command6"));
    QCOMPARE(book.entryWithTelephone(QStringLiteral("2102")).value(QStringLiteral("Info")),
             QVariant(QStringLiteral("found!")));
    QVERIFY(!walk(browser).contains(QStringLiteral("Brownson")));
    click(button(&browser, "Command4"));
}

// The mode belongs to one browser and must not pass to the next, though the application state
// lives on between them. The unsaved e-mail also checks that closing the window saves.
void TestSearch::closingInResultsModeReopensOnTheFullList() {
    PhoneBookFixture book(searchBook());
    ScriptedMessages messages;
    {
        // The block destroys the first browser before the second is made.
        frmFind browser;
        QVERIFY(showBrowser(browser));
        searchFor(browser, QStringLiteral("Brown"));
        QTest::keyClicks(browser.findChild<QWidget*>(QStringLiteral("txtEmail")), "b@b.gr");
        browser.close();
        QVERIFY(!browser.isVisible());
    }
    QCOMPARE(book.entryWithTelephone(QStringLiteral("2102")).value(QStringLiteral("E-Mail")),
             QVariant(QStringLiteral("b@b.gr")));
    frmFind again;
    QVERIFY(showBrowser(again));
    QVERIFY(!inResultsMode(again));
    QCOMPARE(walk(again), book.lastNames());
    click(button(&again, "Command4"));
}

// A phone book without its query is the program's matter and gets the error report; a "["
// left open is the user's slip and gets plain words. The criteria stay as typed.
void TestSearch::failedSearchIsToldAndKeepsNormalMode_data() {
    QTest::addColumn<bool>("withQuery");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("told");
    // "Brown" would find entries in a complete book, so the failure here comes from the lacking
    // query. The number after "Error #" is not compared.
    QTest::newRow("no stored query")
        << false << "Brown" << phonebook::engineErrorReportStyle << "Error #";
    // The style column holds int, to take the report style and this enumerator alike, hence the
    // cast.
    QTest::newRow("bracket left open") << true << "[" << int(MsgStyle::Exclamation)
                                       << "The search criteria cannot be used: \"[\" starts";
    QTest::newRow("bracket in the middle")
        << true << "Br[ow" << int(MsgStyle::Exclamation) << "The search criteria cannot be used";
}

void TestSearch::failedSearchIsToldAndKeepsNormalMode() {
    QFETCH(bool, withQuery);
    QFETCH(QString, last);
    QFETCH(int, style);
    QFETCH(QString, told);
    // Both branches hold the same entries, so the stored query is what differs between the rows.
    PhoneBookFixture book = withQuery ? PhoneBookFixture(searchBook())
                                      : PhoneBookFixture::withoutSearchQuery(searchBook());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    searchFor(browser, last);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().style, style);
    QVERIFY2(messages.texts().first().startsWith(told), qPrintable(messages.texts().first()));
    // The criterion is kept after a failure too, here even the one that could not be used.
    QCOMPARE(appState().SearchLast, last);
    QVERIFY(!inResultsMode(browser));
    // The browser still stands on the first entry of the full list, as it did before the search.
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Παπαδάκης"));
    click(button(&browser, "Command4"));
}

QTEST_MAIN(TestSearch)
#include "test_search.moc"
