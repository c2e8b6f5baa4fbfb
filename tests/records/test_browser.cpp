// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The record browser over its data control: what it shows, when edits reach the file and
// when they are dropped, refused writes, deletion, empty phone books and failed opening.

#include "modal.h"
#include "phonebookfixture.h"
#include "scriptedmessages.h"
#include "windowclosing.h"

#include "controls/boundtextbox.h"
#include "controls/datacontrol.h"
#include "engine/database.h"
#include "phonebook/format.h"
#include "phonebook/trap.h"
#include "records/frmFind.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <optional>

namespace {

// These are field names in the file, not names of boxes: the field Telephone, for one, is shown in
// the box txtTel.
const QString last = QStringLiteral("LastName");
const QString first = QStringLiteral("FirstName");
const QString tel = QStringLiteral("Telephone");

// Under the Greek order: Αθανασίου, Δημητρίου, Έβερτ, Ζερβός; code-point order would put
// Έβερτ first, and a case-sensitive one would put the lower-case άλφα after them all.
QList<Entry> greekBook() {
    // The telephone numbers follow the expected order, 2101 to 2104, while the entries are
    // inserted in another one. A browser showing insertion order would therefore start on Ζερβός
    // and fail.
    return {entry(QStringLiteral("Ζερβός"), QStringLiteral("Νίκος"), QStringLiteral("2104")),
            entry(QStringLiteral("Έβερτ"), QStringLiteral("Μαρία"), QStringLiteral("2103")),
            entry(QStringLiteral("Αθανασίου"), QStringLiteral("Ελένη"), QStringLiteral("2101")),
            entry(QStringLiteral("Δημητρίου"), QStringLiteral("Γιώργος"), QStringLiteral("2102"))};
}

// Already in last-name order, so the browser opens on Adams. The numbers 100, 200 and 300 let a
// test find an entry again after its names have been edited.
QList<Entry> threeEntries() {
    return {entry(QStringLiteral("Adams"), QStringLiteral("Ann"), QStringLiteral("100")),
            entry(QStringLiteral("Brown"), QStringLiteral("Bob"), QStringLiteral("200")),
            entry(QStringLiteral("Clark"), QStringLiteral("Cy"), QStringLiteral("300"))};
}

// What breaks the phone book before the browser opens it; `holder` keeps another process's
// hold for as long as the test needs it.
using Holder = std::unique_ptr<engine::Database>;
using Breakage = std::function<void(const PhoneBookFixture& book, Holder& holder)>;

// Empties the box by keys, select all and then Delete, so that the box sees a user's edit and not
// a text set by code.
void clearBox(frmFind& browser, const char* name) {
    auto* widget = browser.findChild<QWidget*>(QString::fromLatin1(name));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
}

} // namespace

// Needed for the column of actions in the table of failed openings.
Q_DECLARE_METATYPE(Breakage)

class TestBrowser : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each table row, so a window left behind is reported
    // against the row that left it.
    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    void showsEntriesInGreekOrderAndStopsAtTheEnds();
    void startsOnTheEntryChosenInTheList();
    void editIsWrittenOrDropped_data();
    void editIsWrittenOrDropped();
    void cancelKeepsEditsOfEntriesLeftEarlier();
    void pendingEditIsWrittenBeforeInsertAndSearch_data();
    void pendingEditIsWrittenBeforeInsertAndSearch();
    void refusedWriteKeepsTheUserOnTheEntry_data();
    void refusedWriteKeepsTheUserOnTheEntry();
    void refusedWriteOnClosingAsksBeforeDropping();
    void deleteShowsTheNextEntry_data();
    void deleteShowsTheNextEntry();
    void entryChangedElsewhereIsRefused_data();
    void entryChangedElsewhereIsRefused();
    void emptyRecordSetTakesNoTypingAndNoDelete_data();
    void emptyRecordSetTakesNoTypingAndNoDelete();
    void keysMoveAsTheNavigationButtons_data();
    void keysMoveAsTheNavigationButtons();
    void longValuesAreShownFromTheirStart();
    void readOnlyPhoneBookSaysSoAndTakesNothing_data();
    void readOnlyPhoneBookSaysSoAndTakesNothing();
    void storedTextLongerThanTheBoxIsShownWhole();
    void failedOpeningIsToldAndTheBrowserCloses_data();
    void failedOpeningIsToldAndTheBrowserCloses();
};

// The list opens the browser on an entry: the browser opens on the full list and moves there,
// so the navigation buttons go on from it.
void TestBrowser::startsOnTheEntryChosenInTheList() {
    PhoneBookFixture book(greekBook());
    // Kept outside the block below, since the bookmark has to outlive the record set and the
    // database it was read from.
    QByteArray third;
    {
        auto db = engine::Database::OpenDatabase(book.filePath(), false);
        auto list = db->OpenRecordset(phonebook::fullListSource);
        // Positions count from zero: 0 is Αθανασίου, 1 is Δημητρίου and 2 is Έβερτ, the name
        // expected in the box.
        list->moveTo(2);
        third = list->Bookmark();
    }
    ScriptedMessages messages;
    frmFind browser;
    // Set before the browser is shown, so that the first entry to appear is already the chosen
    // one.
    browser.startAt(third);
    QVERIFY(showBrowser(browser));
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Έβερτ"));
    click(navigation(browser, "cmdNext"));
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Ζερβός"));
    // Two steps back from Ζερβός pass Έβερτ and end on Δημητρίου, which shows that the entries
    // before the chosen one can be reached too.
    click(navigation(browser, "cmdPrevious"));
    click(navigation(browser, "cmdPrevious"));
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Δημητρίου"));
    QVERIFY(messages.shown().isEmpty());
    browser.close();
}

void TestBrowser::showsEntriesInGreekOrderAndStopsAtTheEnds() {
    PhoneBookFixture book(greekBook());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    const QStringList order = {QStringLiteral("Αθανασίου"), QStringLiteral("Δημητρίου"),
                               QStringLiteral("Έβερτ"), QStringLiteral("Ζερβός")};
    QCOMPARE(boxText(&browser, "txtLastName"), order.first());
    QCOMPARE(boxText(&browser, "txtFirstName"), QStringLiteral("Ελένη"));
    QCOMPARE(boxText(&browser, "txtTel"), QStringLiteral("2101"));

    // Previous on the first entry has to stay there, without wrapping round and without a message.
    click(navigation(browser, "cmdPrevious"));
    QCOMPARE(boxText(&browser, "txtLastName"), order.first());
    QStringList walked{order.first()};
    // Starts at 1 because the first name is already in the list; three clicks collect the other
    // three names.
    for (int i = 1; i < order.size(); ++i) {
        click(navigation(browser, "cmdNext"));
        walked.append(boxText(&browser, "txtLastName"));
    }
    QCOMPARE(walked, order);
    // One more Next at the end has to stay on the last entry as well.
    click(navigation(browser, "cmdNext"));
    QCOMPARE(boxText(&browser, "txtLastName"), order.last());
    click(navigation(browser, "cmdFirst"));
    QCOMPARE(boxText(&browser, "txtLastName"), order.first());
    click(navigation(browser, "cmdLast"));
    QCOMPARE(boxText(&browser, "txtLastName"), order.last());
    QVERIFY(messages.shown().isEmpty());
    click(button(&browser, "Command4"));
    QVERIFY(!browser.isVisible());
}

void TestBrowser::editIsWrittenOrDropped_data() {
    QTest::addColumn<WindowAct>("leave");
    QTest::addColumn<bool>("written");
    // Going on and coming back makes the browser read the entry again, so the text compared here
    // comes from the record and not from what was left in the box. A failed QCOMPARE leaves just
    // this lambda; the browser then stays open, which the check after the call reports.
    QTest::newRow("moving on") << WindowAct([](QWidget* window) {
        const frmFind& browser = *qobject_cast<frmFind*>(window);
        click(navigation(browser, "cmdNext"));
        click(navigation(browser, "cmdPrevious"));
        QCOMPARE(boxText(&browser, "txtFirstName"), QStringLiteral("Annνά"));
        click(button(&browser, "Command4"));
    }) << true;
    QTest::newRow("Ok") << WindowAct([](QWidget* browser) { click(button(browser, "Command4")); })
                        << true;
    QTest::newRow("close box") << closingBy(CloseBy::CloseBox, {}) << true;
    // Cancel and Escape have to drop the edit without asking, which the check for no messages at
    // the end of the test confirms.
    QTest::newRow("Cancel") << closingBy(CloseBy::CancelButton, "Command5") << false;
    QTest::newRow("Escape") << closingBy(CloseBy::Escape, {}) << false;
}

void TestBrowser::editIsWrittenOrDropped() {
    QFETCH(WindowAct, leave);
    QFETCH(bool, written);
    PhoneBookFixture book(threeEntries());
    ScriptedMessages messages;
    {
        frmFind browser;
        QVERIFY(showBrowser(browser));
        auto* firstName = browser.findChild<QWidget*>(QStringLiteral("txtFirstName"));
        firstName->setFocus();
        // A box shows its value with the cursor at the start, so without End the typed text would
        // go in front of the name instead of giving "Annνά".
        QTest::keyClick(firstName, Qt::Key_End);
        typeInto(&browser, "txtFirstName", QStringLiteral("νά"));
        // Address starts as Null, so this covers a field getting its first value, next to the
        // changed first name.
        typeInto(&browser, "txtAddress", QStringLiteral("1 High St"));
        leave(&browser);
        QVERIFY(!browser.isVisible());
    }
    // Found by telephone, the one filled field among those checked that no row of the table edits.
    const Entry adams = book.entryWithTelephone(QStringLiteral("100"));
    QCOMPARE(adams.value(first).toString(), written ? QStringLiteral("Annνά") : "Ann");
    // A dropped edit must leave the field Null, not an empty string; entries() leaves Null out,
    // and value() then gives the invalid variant expected here.
    QCOMPARE(adams.value(QStringLiteral("Address")),
             written ? QVariant(QStringLiteral("1 High St")) : QVariant());
    // Fields whose boxes were not typed into are not written, so they keep their Null.
    QVERIFY(!adams.contains(QStringLiteral("E-Mail")));
    QVERIFY(messages.shown().isEmpty());
}

void TestBrowser::cancelKeepsEditsOfEntriesLeftEarlier() {
    PhoneBookFixture book(threeEntries());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    typeInto(&browser, "txtEmail", QStringLiteral("ann@example.org"));
    // This move writes Ann's address, so the later Cancel has just Bob's edit left to drop.
    click(navigation(browser, "cmdNext"));
    typeInto(&browser, "txtEmail", QStringLiteral("bob@example.org"));
    click(button(&browser, "Command5"));
    QVERIFY(!browser.isVisible());
    QCOMPARE(book.entryWithTelephone(QStringLiteral("100")).value(QStringLiteral("E-Mail")),
             QVariant(QStringLiteral("ann@example.org")));
    // No E-Mail key at all means that the field is still Null, so the dropped edit did not write
    // even an empty text.
    QVERIFY(!book.entryWithTelephone(QStringLiteral("200")).contains(QStringLiteral("E-Mail")));
}

void TestBrowser::pendingEditIsWrittenBeforeInsertAndSearch_data() {
    // The columns hold a button's object name and the name of the dialog that the button opens.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Insert") << "Command1"
                            << "frmInsert";
    QTest::newRow("Search") << "Command3"
                            << "frmSearch";
}

// The edit is in the file while the dialog is still open, and a cancelled dialog keeps it.
void TestBrowser::pendingEditIsWrittenBeforeInsertAndSearch() {
    QFETCH(QString, step);
    QFETCH(QString, dialog);
    PhoneBookFixture book(threeEntries());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    typeInto(&browser, "txtInfo", QStringLiteral("met in May"));
    QVariant infoWhileOpen;
    // The capture by reference holds because the action runs while the click below is still on the
    // stack. It reads the file through a second database handle, so an edit still waiting in the
    // browser would not be seen.
    whenModal(dialog, [&](QWidget* shown) {
        infoWhileOpen =
            book.entryWithTelephone(QStringLiteral("100")).value(QStringLiteral("Info"));
        // Closes the dialog without its Ok, which stands for the user giving up the insert or the
        // search.
        shown->close();
    });
    click(button(&browser, qPrintable(step)));
    QCOMPARE(infoWhileOpen, QVariant(QStringLiteral("met in May")));
    QCOMPARE(boxText(&browser, "txtInfo"), QStringLiteral("met in May"));
    // Leaves by Cancel on purpose: the edit was written before the dialog opened, so Cancel has
    // nothing left to undo.
    click(button(&browser, "Command5"));
    QCOMPARE(book.entryWithTelephone(QStringLiteral("100")).value(QStringLiteral("Info")),
             QVariant(QStringLiteral("met in May")));
    QVERIFY(messages.shown().isEmpty());
}

void TestBrowser::refusedWriteKeepsTheUserOnTheEntry_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed"); // empty: the box is emptied
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("told"); // the user's slip, in plain words
    // 200 is Brown's number. The message names the entry that holds it, so the user can tell which
    // one is in the way.
    QTest::newRow("telephone of another entry")
        << "txtTel"
        << "200" << tel
        << "The telephone number 200 is the number of Brown Bob already. Type another number.";
    QTest::newRow("last name emptied")
        << "txtLastName"
        << "" << last << "The box \"Last Name\" cannot be left empty: type a value in it.";
    QTest::newRow("first name emptied")
        << "txtFirstName"
        << "" << first << "The box \"First Name\" cannot be left empty: type a value in it.";
}

void TestBrowser::refusedWriteKeepsTheUserOnTheEntry() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, told);
    PhoneBookFixture book(threeEntries());
    // Taken before the browser opens, to prove later that the refused write left no trace in any
    // entry.
    const QList<Entry> before = book.entries();
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    clearBox(browser, qPrintable(box));
    // With an empty text this sends no keys, so the box stays as clearBox left it.
    typeInto(&browser, qPrintable(box), typed);

    click(navigation(browser, "cmdNext"));
    QCOMPARE(messages.texts(), QStringList{told});
    QCOMPARE(messages.shown().first().style, int(MsgStyle::Exclamation));
    // Telling entries apart by the number: 100 means that Adams is still shown. In the telephone
    // row the box holds the typed 200 instead, as refused text must not be replaced by the stored
    // value.
    QCOMPARE(boxText(&browser, "txtTel"), box == QLatin1String("txtTel") ? "200" : "100");
    QCOMPARE(boxText(&browser, qPrintable(box)), typed);
    QCOMPARE(book.entries(), before);

    // Mending the text lets the move go on and writes it.
    clearBox(browser, qPrintable(box));
    // One text mends all three rows: 150 is a number no other entry has, and it is not empty,
    // which is enough for either name.
    typeInto(&browser, qPrintable(box), QStringLiteral("150"));
    click(navigation(browser, "cmdNext"));
    // Still the one message from the refused move, so the second move went through silently.
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(boxText(&browser, "txtTel"), QStringLiteral("200"));
    // The edited entry is first in every row: Adams sorts before Brown, and so does a last name of
    // "150".
    QCOMPARE(book.entries().first().value(field).toString(), QStringLiteral("150"));
    click(button(&browser, "Command4"));
}

void TestBrowser::refusedWriteOnClosingAsksBeforeDropping() {
    PhoneBookFixture book(threeEntries());
    const QList<Entry> before = book.entries();
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    clearBox(browser, "txtTel");
    // 300 is Clark's number, so the write is bound to be refused when the browser tries to close.
    typeInto(&browser, "txtTel", QStringLiteral("300"));

    // The default answer keeps the browser open with the typed text, whether by Ok or by
    // the close box.
    click(button(&browser, "Command4"));
    browser.close();
    QVERIFY(browser.isVisible());
    QCOMPARE(boxText(&browser, "txtTel"), QStringLiteral("300"));
    // Two attempts to close give two messages each: first the refusal, then the question whether
    // to drop the edit. Position 1 is therefore the first question.
    QCOMPARE(messages.shown().size(), 4);
    QCOMPARE(messages.shown().at(1).style,
             MsgStyle::YesNo + MsgStyle::Question + MsgStyle::SecondDefault);

    // Answers are used in the order given: Ok goes to the refusal and Yes to the question that
    // follows it.
    messages.answer(MsgResult::Ok);
    messages.answer(MsgResult::Yes);
    browser.close();
    QVERIFY(!browser.isVisible());
    // Agreeing to close drops the refused number, and the file is as it was before the browser
    // opened.
    QCOMPARE(book.entries(), before);
}

void TestBrowser::deleteShowsTheNextEntry_data() {
    QTest::addColumn<int>("moves");  // Next clicks before Delete
    QTest::addColumn<int>("answer"); // 0: Enter on the real message box
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QStringList>("left");
    const QStringList all = {"Adams", "Brown", "Clark"};
    // One Next leads from Adams to Brown; with Brown deleted, Clark moves up into view.
    QTest::newRow("middle: the next one")
        << 1 << MsgResult::Yes << "Clark" << QStringList{"Adams", "Clark"};
    // Two moves reach Clark, which has no entry after it, so the browser goes round to Adams.
    QTest::newRow("last: the first one")
        << 2 << MsgResult::Yes << "Adams" << QStringList{"Adams", "Brown"};
    QTest::newRow("No") << 1 << MsgResult::No << "Brown" << all;
    QTest::newRow("Enter on the default No") << 1 << 0 << "Brown" << all;
}

void TestBrowser::deleteShowsTheNextEntry() {
    QFETCH(int, moves);
    QFETCH(int, answer);
    QFETCH(QString, shownAfter);
    QFETCH(QStringList, left);
    PhoneBookFixture book(threeEntries());
    // Made just for the rows with a scripted answer. In the row with 0 it stays empty, and the
    // real message box appears and gets a key press.
    std::optional<ScriptedMessages> messages;
    if (answer != 0) {
        messages.emplace();
        messages->answer(answer);
    }
    frmFind browser;
    QVERIFY(showBrowser(browser));
    for (int i = 0; i < moves; ++i)
        click(navigation(browser, "cmdNext"));
    // Text waiting on the entry must not reach the file, whatever the answer, nor move over to the
    // entry shown after a deletion. The loop at the end looks for it in all entries left.
    typeInto(&browser, "txtInfo", QStringLiteral("pending"));
    QString asked;
    if (!messages) {
        // Set up before the click, which does not return until the box has been answered. Return
        // presses the default button, so this row also proves which button that is.
        whenModal(QStringLiteral("QMessageBox"), [&](QWidget* box) {
            asked = static_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
    }
    click(button(&browser, "Command2"));
    if (messages) {
        QCOMPARE(messages->shown().size(), 1);
        QCOMPARE(messages->shown().first().style, 292);
        // Both ways of answering leave the question's text in `asked`, so one comparison below
        // serves them both.
        asked = messages->texts().first();
    }
    QCOMPARE(asked, QStringLiteral("Are you sure you want to delete this record?"));
    QCOMPARE(boxText(&browser, "txtLastName"), shownAfter);
    QCOMPARE(book.lastNames(), left);
    // Cancel drops the pending text where the deletion was declined; Ok would have written it to
    // Brown.
    click(button(&browser, "Command5"));
    for (const Entry& e : book.entries())
        QVERIFY(!e.contains(QStringLiteral("Info")));
}

// Another user saved or deleted the entry after the browser showed it. A Delete of a changed
// entry leaves it as the other user made it; one deleted already is gone as asked. An edit
// shows what the other user saved and keeps what was typed unless the user takes theirs; an
// edit of an entry deleted meanwhile is added again or dropped as the user chooses.
void TestBrowser::entryChangedElsewhereIsRefused_data() {
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<bool>("deletedElsewhere");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("firstNameShown");
    QTest::addColumn<QString>("infoShown");
    QTest::addColumn<QStringList>("left");
    const QStringList all = {"Adams", "Brown", "Clark"};
    QTest::newRow("delete of a changed entry")
        << true << false << int(MsgResult::Yes) << "changed by another user"
        << "Anna"
        << "" << all;
    QTest::newRow("delete of a deleted entry")
        << true << true << int(MsgResult::Yes) << "deleted by another user"
        << "Bob"
        << "" << QStringList{"Brown", "Clark"};
    QTest::newRow("edit kept") << false << false << int(MsgResult::No)
                               << "The other user saved:\rFirst Name: Anna\r"
                               << "Anna"
                               << "mine" << all;
    QTest::newRow("theirs taken") << false << false << int(MsgResult::Yes)
                                  << "The other user saved:\rFirst Name: Anna\r"
                                  << "Anna"
                                  << "" << all;
    QTest::newRow("deleted entry added again")
        << false << true << int(MsgResult::Yes) << "deleted by another user"
        << "Bob"
        << "" << all;
    QTest::newRow("deleted entry dropped")
        << false << true << int(MsgResult::No) << "deleted by another user"
        << "Bob"
        << "" << QStringList{"Brown", "Clark"};
}

void TestBrowser::entryChangedElsewhereIsRefused() {
    QFETCH(bool, deleting);
    QFETCH(bool, deletedElsewhere);
    QFETCH(int, answer);
    QFETCH(QString, told);
    QFETCH(QString, firstNameShown);
    QFETCH(QString, infoShown);
    QFETCH(QStringList, left);
    PhoneBookFixture book(threeEntries());
    ScriptedMessages messages;
    messages.answer(deleting ? MsgResult::Yes : answer);
    frmFind browser;
    QVERIFY(showBrowser(browser));
    {
        const auto other = engine::Database::OpenDatabase(book.filePath(), false);
        const auto rows = other->OpenRecordset(phonebook::fullListSource);
        if (deletedElsewhere) {
            rows->Delete();
        } else {
            rows->Edit();
            rows->SetValue(QStringLiteral("FirstName"), QStringLiteral("Anna"));
            rows->Update();
        }
    }
    if (deleting) {
        click(button(&browser, "Command2"));
    } else {
        typeInto(&browser, "txtInfo", QStringLiteral("mine"));
        click(navigation(browser, "cmdNext"));
    }
    QVERIFY(!messages.shown().isEmpty());
    QVERIFY2(messages.texts().last().contains(told), qPrintable(messages.texts().last()));
    QCOMPARE(book.lastNames(), left);
    if (!deletedElsewhere) {
        QCOMPARE(book.entryWithTelephone("100").value("FirstName").toString(),
                 QStringLiteral("Anna"));
        QVERIFY(!book.entryWithTelephone("100").contains("Info"));
        QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Adams"));
    } else if (left.contains("Adams")) {
        QCOMPARE(book.entryWithTelephone("100").value("Info").toString(), QStringLiteral("mine"));
    }
    QCOMPARE(boxText(&browser, "txtFirstName"), firstNameShown);
    QCOMPARE(boxText(&browser, "txtInfo"), infoShown);
    if (infoShown == "mine") { // kept: the next save replaces the other user's, now seen
        click(navigation(browser, "cmdNext"));
        QCOMPARE(book.entryWithTelephone("100").value("Info").toString(), QStringLiteral("mine"));
    }
    click(button(&browser, "Command5"));
}

void TestBrowser::emptyRecordSetTakesNoTypingAndNoDelete_data() {
    QTest::addColumn<bool>("deleteTheLast");
    QTest::newRow("new phone book") << false;
    QTest::newRow("its last entry deleted") << true;
}

void TestBrowser::emptyRecordSetTakesNoTypingAndNoDelete() {
    QFETCH(bool, deleteTheLast);
    // The second row starts from one entry and deletes it below, so the browser has to lock its
    // boxes while it is open and not just when it starts.
    PhoneBookFixture book(deleteTheLast ? QList<Entry>{entry("Adams", "Ann", "100")}
                                        : QList<Entry>{});
    ScriptedMessages messages;
    messages.answer(MsgResult::Yes);
    frmFind browser;
    QVERIFY(showBrowser(browser));
    if (deleteTheLast)
        click(button(&browser, "Command2"));
    QVERIFY(book.entries().isEmpty());
    // The rows differ in messages so far, as the one that deletes has been asked a question. The
    // later check compares with this count instead of a fixed number.
    const qsizetype told = messages.shown().size();

    // The boxes look as locked as they are (the window's colours, not a writing surface), and
    // the first one says how the first entry is added.
    for (const char* name : {"txtLastName", "txtTel", "txtAddress"}) {
        QCOMPARE(boxText(&browser, name), QString());
        typeInto(&browser, name, QStringLiteral("x"));
        QCOMPARE(boxText(&browser, name), QString());
        const QWidget* box = browser.findChild<QWidget*>(QLatin1String(name));
        QCOMPARE(box->palette().color(QPalette::Base), browser.palette().color(QPalette::Window));
        QCOMPARE(box->palette().color(QPalette::Text),
                 browser.palette().color(QPalette::WindowText));
    }
    auto* first = browser.findChild<QLineEdit*>(QStringLiteral("txtLastName"));
    QVERIFY(first->placeholderText().contains(QStringLiteral("Insert")));
    // Delete with no entry must not even ask its question, and the moves must do nothing; the
    // unchanged message count shows both.
    click(button(&browser, "Command2"));
    click(navigation(browser, "cmdNext"));
    click(navigation(browser, "cmdLast"));
    QCOMPARE(messages.shown().size(), told);
    click(button(&browser, "Command4"));
    QVERIFY(!browser.isVisible());
    QVERIFY(book.entries().isEmpty());
}

// PageDown, PageUp, Ctrl+Home and Ctrl+End do what the four buttons do, wherever the focus
// is, a box of several lines included, and save the edit as a move does.
void TestBrowser::keysMoveAsTheNavigationButtons_data() {
    QTest::addColumn<QString>("focus");
    for (const char* name : {"txtFirstName", "txtAddress", "Command3"})
        QTest::newRow(name) << name;
}

void TestBrowser::keysMoveAsTheNavigationButtons() {
    QFETCH(QString, focus);
    PhoneBookFixture book(threeEntries());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    auto* target = browser.findChild<QWidget*>(focus);
    target->setFocus();
    // Waits, because focus may arrive through the event loop after setFocus has returned.
    QTRY_VERIFY(target->hasFocus());
    // Sends the key to whatever has the focus at that moment, not to `target`, as a real keyboard
    // would. The check that the focus is still on `target` comes after the moves.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::keyClick(browser.focusWidget(), key, keys);
        return boxText(&browser, "txtLastName");
    };
    QCOMPARE(press(Qt::Key_PageDown), QStringLiteral("Brown"));
    QCOMPARE(press(Qt::Key_End, Qt::ControlModifier), QStringLiteral("Clark"));
    // PageDown on the last entry stays on Clark, just as the Next button does.
    QCOMPARE(press(Qt::Key_PageDown), QStringLiteral("Clark"));
    QCOMPARE(press(Qt::Key_PageUp), QStringLiteral("Brown"));
    QCOMPARE(press(Qt::Key_Home, Qt::ControlModifier), QStringLiteral("Adams"));
    QCOMPARE(press(Qt::Key_PageUp), QStringLiteral("Adams"));
    QCOMPARE(browser.focusWidget(), target);

    // Set directly and not typed, because typeInto would move the focus to txtInfo and the next
    // key would no longer come from the widget under test.
    setBoxText(&browser, "txtInfo", QStringLiteral("by key"));
    press(Qt::Key_PageDown);
    QCOMPARE(book.entries().first().value(QStringLiteral("Info")),
             QVariant(QStringLiteral("by key")));
    QVERIFY(messages.shown().isEmpty());
    click(button(&browser, "Command4"));
}

// A value longer than its box is known by its start, whether the box has the focus or not.
void TestBrowser::longValuesAreShownFromTheirStart() {
    Entry longer = entry(QStringLiteral("Χατζηαναστασίου-Παπαδημητρόπουλος"),
                         QStringLiteral("Αικατερίνη-Ευανθία"), QStringLiteral("2610123456789012"));
    longer.insert(QStringLiteral("E-Mail"),
                  QStringLiteral("katerina.chatzianastasiou@example.com"));
    // The second entry gives the browser somewhere to go. Χ comes before Ω, so the long entry is
    // the one shown first.
    PhoneBookFixture book({longer, entry(QStringLiteral("Ω"), QStringLiteral("Ω"), "9")});
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    browser.findChild<QWidget*>(QStringLiteral("txtEmail"))->setFocus();
    // The first pass checks the boxes as they open, the second after leaving the entry and coming
    // back, when the texts have been filled in again.
    for (int pass = 0; pass < 2; ++pass) {
        // The cursor position stands for what is visible: a line edit scrolls to its cursor, so
        // position 0 means that the start of the text is in view. One of these boxes has the
        // focus, the others do not.
        for (auto* box : browser.findChildren<QLineEdit*>())
            QVERIFY2(box->cursorPosition() == 0, qPrintable(box->objectName()));
        click(navigation(browser, "cmdNext"));
        click(navigation(browser, "cmdPrevious"));
    }
    QCOMPARE(boxText(&browser, "txtEmail"), longer.value(QStringLiteral("E-Mail")).toString());
    click(button(&browser, "Command4"));
}

void TestBrowser::readOnlyPhoneBookSaysSoAndTakesNothing_data() {
    QTest::addColumn<bool>("byPermissions");
    QTest::newRow("opened for reading") << false;
    QTest::newRow("a file the user may not write") << true;
}

// A phone book that cannot be written says so in the caption and takes no typing, no new
// entry and no deletion, so that nothing is done in vain.
void TestBrowser::readOnlyPhoneBookSaysSoAndTakesNothing() {
    QFETCH(bool, byPermissions);
    PhoneBookFixture book(threeEntries());
    const QList<Entry> before = book.entries();
    if (byPermissions) {
        QVERIFY(QFile::setPermissions(book.filePath(), QFile::ReadOwner | QFile::ReadUser));
        // The permission bits do not hold root back, so the row would test nothing there and is
        // skipped.
        if (QFileInfo(book.filePath()).isWritable())
            QSKIP("Running as root: a read-only file stays writable.");
    }
    ScriptedMessages messages;
    frmFind browser;
    // Set before the browser is shown. In the permissions row it stays false, so there the browser
    // has to find out from the file itself that it cannot write.
    browser.Data1().setReadOnly(!byPermissions);
    QVERIFY(showBrowser(browser));
    QCOMPARE(browser.windowTitle(), QStringLiteral("Search Telephone Directory (read-only)"));
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Adams"));
    typeInto(&browser, "txtLastName", QStringLiteral("x"));
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Adams"));
    QVERIFY(!button(&browser, "Command1")->isEnabled());
    QVERIFY(!button(&browser, "Command2")->isEnabled());
    // Read-only locks the changes, not the moves: the keys still lead from Adams to Brown.
    QTest::keyClick(browser.focusWidget(), Qt::Key_PageDown);
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Brown"));
    // A search's results mode and its way back keep them locked.
    searchFor(browser, QStringLiteral("Brown"));
    // Leaves the results of the search and brings the full list back, a step that must not unlock
    // the buttons again.
    click(button(&browser, "Command6"));
    QVERIFY(!button(&browser, "Command1")->isEnabled());
    QVERIFY(button(&browser, "Command3")->isEnabled());
    // The search's own count is the sole message: typing into a locked box and moving on are not
    // reported as failures.
    QCOMPARE(messages.texts(), QStringList{"1 Record Found"});
    click(button(&browser, "Command4"));
    QCOMPARE(book.entries(), before);
}

// The box takes 100 characters from the user, the field holds 200: nothing stored is cut.
void TestBrowser::storedTextLongerThanTheBoxIsShownWhole() {
    // One line is 13 characters with its line break, so twelve make 156, cut to 150. That lies
    // between the 100 the box accepts and the 200 the field holds.
    const QString numbers = QStringLiteral("210 555 0100\n").repeated(12).left(150);
    Entry adams = entry(QStringLiteral("Adams"), QStringLiteral("Ann"), "100");
    adams.insert(QStringLiteral("Other_Telephones"), numbers);
    PhoneBookFixture book({adams});
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    QCOMPARE(boxText(&browser, "txtOtherTel"), numbers);
    // The box is already past its limit, so the key must add nothing, and must not shorten the
    // text to the limit either.
    typeInto(&browser, "txtOtherTel", QStringLiteral("9"));
    QCOMPARE(boxText(&browser, "txtOtherTel"), numbers);
    // An edit in another box makes the browser write this entry, which is when a shortened text
    // would reach the file.
    typeInto(&browser, "txtInfo", QStringLiteral("i"));
    click(button(&browser, "Command4"));
    QCOMPARE(book.entries().first().value(QStringLiteral("Other_Telephones")).toString(), numbers);
}

void TestBrowser::failedOpeningIsToldAndTheBrowserCloses_data() {
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QString>("told"); // a part of the message
    QTest::newRow("file deleted") << Breakage([](const PhoneBookFixture& book, Holder&) {
        QVERIFY(QFile::remove(book.filePath()));
    }) << "Error #3024";
    QTest::newRow("directory gone") << Breakage([](const PhoneBookFixture& book, Holder&) {
        appState().CurrentPath = book.directory() + QStringLiteral("/gone");
    }) << "cannot be opened";
    QTest::newRow("held by another process")
        << Breakage([](const PhoneBookFixture& book, Holder& holder) {
               holder = engine::Database::OpenDatabase(book.filePath(), true);
           })
        << "Another program is using this phone book";
    // A server's phone book is looked for in no directory, and its password is never shown.
    QTest::newRow("server not reached") << Breakage([](const PhoneBookFixture& book, Holder&) {
        appState().CurrentFile = QStringLiteral("postgres://u:secret@127.0.0.1:1/db");
        appState().CurrentPath = book.directory() + QStringLiteral("/gone");
    }) << "127.0.0.1";
}

void TestBrowser::failedOpeningIsToldAndTheBrowserCloses() {
    QFETCH(Breakage, breakage);
    QFETCH(QString, told);
    PhoneBookFixture book(threeEntries());
    Holder holder;
    breakage(book, holder);
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    QCOMPARE(messages.shown().size(), 1);
    const QString shown = messages.texts().first();
    QVERIFY2(shown.contains(told) && !shown.contains("secret") &&
                 !shown.startsWith("The entry was not saved"),
             qPrintable(shown));
    QCOMPARE(boxText(&browser, "txtLastName"), QString());

    // Nothing on the browser fails further; Search says that there is no phone book.
    click(navigation(browser, "cmdNext"));
    click(button(&browser, "Command2"));
    click(button(&browser, "Command3"));
    QCOMPARE(messages.shown().size(), 2);
    click(button(&browser, "Command4"));
    QVERIFY(!browser.isVisible());
}

// The browser is made of widgets, so this main sets up a full QApplication.
QTEST_MAIN(TestBrowser)
#include "test_browser.moc"
