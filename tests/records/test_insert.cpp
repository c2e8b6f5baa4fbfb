// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The new-record dialog: its checks, the fields it assigns, the refused telephone number,
// the limits of its boxes, and where it and the search dialog open.

#include "modal.h"
#include "phonebookfixture.h"
#include "scriptedmessages.h"
#include "windowclosing.h"

#include "controls/datacontrol.h"
#include "controls/windowsetup.h"
#include "phonebook/format.h"
#include "phonebook/trap.h"
#include "records/frmFind.h"
#include "state/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Both names sort after Adams, so an added Adams becomes the first entry of the full list. The
// number 100 is free for new entries, while 300 belongs to Clark and serves as the duplicate.
QList<Entry> twoEntries() {
    return {entry(QStringLiteral("Brown"), QStringLiteral("Bob"), QStringLiteral("200")),
            entry(QStringLiteral("Clark"), QStringLiteral("Cy"), QStringLiteral("300"))};
}

// No focused child gives an empty name, so a comparison fails instead of the test crashing.
QString focusName(QWidget* dialog) {
    return dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
}

// Runs `act` on the new-record dialog that the browser's Insert opens, then closes the
// dialog if it is still open.
void onInsert(frmFind& browser, const std::function<void(QWidget*)>& act) {
    // The handler must be in place before the click below: the dialog is modal, and the click
    // returns after it has closed. That also keeps `act`, held by reference, alive for as long as
    // it is needed.
    whenModal(QStringLiteral("frmInsert"), [&](QWidget* dialog) {
        act(dialog);
        // An accepted entry has closed the dialog already. A refused one leaves it open, and the
        // click that opened it would then wait for ever.
        if (dialog->isVisible())
            click(button(dialog, "Command5"));
    });
    click(button(&browser, "Command1"));
}

} // namespace

// Drives the new-record dialog from the browser and checks the stored entries, the messages and
// the browser afterwards. Each test builds its own book and shows a browser on it; onInsert then
// opens the dialog, runs the test's steps inside it and sees that it closes. What the dialog shows
// is copied into locals during those steps and compared once it is gone. Each test ends by closing
// the browser with Command4, since cleanup fails if a window is left.
class TestInsert : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row too, so a window left open is reported against the
    // row that left it.
    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    void telephoneAndLastNameAreNeeded_data();
    void telephoneAndLastNameAreNeeded();
    void onlyTypedBoxesAssignTheirFields();
    void duplicateTelephoneKeepsTheDialogOpen();
    void otherEngineFailureIsReported();
    void closingWithoutOkAddsNothing_data();
    void closingWithoutOkAddsNothing();
    void boxesTakeAsManyCharactersAsTheirFields_data();
    void boxesTakeAsManyCharactersAsTheirFields();
    void dialogsOpenBesideTheBrowser_data();
    void dialogsOpenBesideTheBrowser();
};

void TestInsert::telephoneAndLastNameAreNeeded_data() {
    QTest::addColumn<QString>("telephone");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<bool>("added");
    QTest::newRow("no telephone") << ""
                                  << "Adams" << false;
    QTest::newRow("no last name") << "100"
                                  << "" << false;
    QTest::newRow("neither") << ""
                             << "" << false;
    // The check is for empty text and does not trim: one space as the telephone and two as the
    // last name are accepted.
    QTest::newRow("spaces pass") << " "
                                 << "  " << true;
}

void TestInsert::telephoneAndLastNameAreNeeded() {
    QFETCH(QString, telephone);
    QFETCH(QString, lastName);
    QFETCH(bool, added);
    PhoneBookFixture book(twoEntries());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    // Filled inside the dialog's handler and compared after it. onInsert closes a dialog that
    // stayed open, so its state has to be noted before that; a failed QCOMPARE in the handler
    // would also leave just the handler, not the test.
    QString focusAfter;
    bool openAfter = false;
    onInsert(browser, [&](QWidget* dialog) {
        typeInto(dialog, "txtTel", telephone);
        typeInto(dialog, "txtLastName", lastName);
        typeInto(dialog, "txtEmail", QStringLiteral("a@b.gr")); // the focus starts elsewhere
        click(button(dialog, "Command4"));
        focusAfter = focusName(dialog);
        openAfter = dialog->isVisible();
    });
    QCOMPARE(openAfter, !added);
    // The book starts with two entries, so an accepted one makes three.
    QCOMPARE(book.entries().size(), added ? 3 : 2);
    if (!added) {
        // One message covers the three refused rows; with both boxes empty it is still told once.
        QCOMPARE(messages.texts(),
                 QStringList{"Telephone Number and a Last Name fields cannot be NULL !"});
        QCOMPARE(messages.shown().first().style, MsgStyle::Stop);
        // The focus goes to the last name even when the telephone is the empty one.
        QCOMPARE(focusAfter, QStringLiteral("txtLastName"));
    } else {
        QVERIFY(messages.shown().isEmpty());
    }
    click(button(&browser, "Command4"));
}

// Tells three cases apart in the stored entry. A box never typed in leaves its field out, a box
// typed in and emptied again stores an empty string, and the first name is stored as one space
// though nothing was typed there.
void TestInsert::onlyTypedBoxesAssignTheirFields() {
    PhoneBookFixture book(twoEntries());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    // Moves from Brown to Clark, so that finding Adams at the end shows the browser went back to
    // the start of the list.
    click(navigation(browser, "cmdNext"));
    onInsert(browser, [&](QWidget* dialog) {
        typeInto(dialog, "txtTel", QStringLiteral("100"));
        typeInto(dialog, "txtLastName", QStringLiteral("Adams"));
        typeInto(dialog, "txtInfo", QStringLiteral("x")); // typed, then emptied again
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Backspace);
        click(button(dialog, "Command4"));
    });
    QVERIFY(messages.shown().isEmpty());
    const Entry adams = book.entryWithTelephone(QStringLiteral("100"));
    QCOMPARE(adams.value(QStringLiteral("LastName")), QVariant(QStringLiteral("Adams")));
    QCOMPARE(adams.value(QStringLiteral("FirstName")), QVariant(QStringLiteral(" ")));
    QCOMPARE(adams.value(QStringLiteral("Info")), QVariant(QString()));
    for (const char* untouched : {"Address", "Other_Telephones", "E-Mail"})
        QVERIFY2(!adams.contains(QLatin1String(untouched)), untouched);
    // Refreshed: the first entry of the full list, which is now the new one.
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Adams"));
    click(button(&browser, "Command4"));
}

// Tries Clark's number first, then corrects it in the same dialog: the refusal must keep what was
// typed, and the second Ok must add the entry once.
void TestInsert::duplicateTelephoneKeepsTheDialogOpen() {
    PhoneBookFixture book(twoEntries());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    QString focusAfter;
    QStringList textsAfter;
    bool closedAtLast = false;
    onInsert(browser, [&](QWidget* dialog) {
        typeInto(dialog, "txtLastName", QStringLiteral("Adams"));
        typeInto(dialog, "txtTel", QStringLiteral("300"));
        click(button(dialog, "Command4"));
        focusAfter = focusName(dialog);
        for (const char* name : {"txtLastName", "txtFirstName", "txtTel"})
            textsAfter.append(boxText(dialog, name));
        typeInto(dialog, "txtFirstName", QStringLiteral("Ann"));
        // Typed behind the "300" that is still in the box, which makes 3001, a free number.
        typeInto(dialog, "txtTel", QStringLiteral("1"));
        click(button(dialog, "Command4"));
        closedAtLast = !dialog->isVisible();
    });
    // A single message for two presses of Ok: the second attempt was accepted silently.
    QCOMPARE(messages.texts(), QStringList{"This telephone number already exists"});
    QCOMPARE(messages.shown().first().style, MsgStyle::Exclamation);
    QCOMPARE(focusAfter, QStringLiteral("txtTel"));
    // The space stored for an empty first name never shows in the box.
    QCOMPARE(textsAfter, (QStringList{"Adams", "", "300"}));
    QVERIFY(closedAtLast);
    QCOMPARE(book.lastNames(), (QStringList{"Adams", "Brown", "Clark"}));
    const Entry added = book.entryWithTelephone(QStringLiteral("3001"));
    QCOMPARE(added.value(QStringLiteral("LastName")), QVariant(QStringLiteral("Adams")));
    QCOMPARE(added.value(QStringLiteral("FirstName")), QVariant(QStringLiteral("Ann")));
    click(button(&browser, "Command4"));
}

// A failure the dialog does not map is told by the engine error report, not passed over.
void TestInsert::otherEngineFailureIsReported() {
    PhoneBookFixture book(twoEntries());
    ScriptedMessages messages;
    // The browser's entries come from a connection that may only read: every save is refused.
    const auto reader = engine::Database::OpenDatabase(book.filePath(), false, true);
    frmFind browser;
    QVERIFY(showBrowser(browser));
    // Put in after the browser is shown, so it is the recordset in use when the dialog saves.
    // `reader` is declared before the browser and so outlives the control that uses its recordset.
    browser.Data1().setRecordset(reader->OpenRecordset(phonebook::fullListSource));
    bool openAfter = false;
    QString telephoneAfter;
    onInsert(browser, [&](QWidget* dialog) {
        typeInto(dialog, "txtLastName", QStringLiteral("Adams"));
        typeInto(dialog, "txtTel", QStringLiteral("100"));
        click(button(dialog, "Command4"));
        openAfter = dialog->isVisible();
        telephoneAfter = boxText(dialog, "txtTel");
    });
    // The dialog stays open with its text, as it does for a duplicate number, so the typing is not
    // lost.
    QVERIFY(openAfter);
    QCOMPARE(telephoneAfter, QStringLiteral("100"));
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().style, phonebook::engineErrorReportStyle);
    // Just the start is compared, which leaves the number and the engine's wording free to differ.
    QVERIFY(messages.texts().first().startsWith(QStringLiteral("Error #")));
    QCOMPARE(book.entries().size(), 2);
    click(button(&browser, "Command4"));
}

void TestInsert::closingWithoutOkAddsNothing_data() {
    QTest::addColumn<CloseBy>("how");
    QTest::newRow("Cancel") << CloseBy::CancelButton;
    QTest::newRow("Escape") << CloseBy::Escape;
    QTest::newRow("close box") << CloseBy::CloseBox;
}

// Both needed boxes are filled, so it is the way of closing, not the check for empty boxes, that
// keeps the entry out.
void TestInsert::closingWithoutOkAddsNothing() {
    QFETCH(CloseBy, how);
    PhoneBookFixture book(twoEntries());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    // Steps off the first entry: the browser must be back on Brown afterwards even though nothing
    // was added.
    click(navigation(browser, "cmdNext"));
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Clark"));
    onInsert(browser, [&](QWidget* dialog) {
        typeInto(dialog, "txtTel", QStringLiteral("100"));
        typeInto(dialog, "txtLastName", QStringLiteral("Adams"));
        closeWithoutOk(dialog, how, QStringLiteral("Command5"));
    });
    QCOMPARE(book.entries().size(), 2);
    QVERIFY(messages.shown().isEmpty());
    QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Brown"));
    click(button(&browser, "Command4"));
}

// Limits are counted in characters. Each row names one box, and the test overfills it by three.
void TestInsert::boxesTakeAsManyCharactersAsTheirFields_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::newRow("last name") << "txtLastName" << 50;
    QTest::newRow("first name") << "txtFirstName" << 20;
    QTest::newRow("telephone") << "txtTel" << 20;
    QTest::newRow("other telephones, short of its field") << "txtOtherTel" << 100;
    QTest::newRow("address") << "txtAddress" << 200;
    QTest::newRow("information") << "txtInfo" << 200;
    QTest::newRow("e-mail") << "txtEmail" << 50;
}

// Typed and pasted text alike stop at the box's limit.
void TestInsert::boxesTakeAsManyCharactersAsTheirFields() {
    QFETCH(QString, box);
    QFETCH(int, limit);
    PhoneBookFixture book;
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    QString typed;
    QString pasted;
    onInsert(browser, [&](QWidget* dialog) {
        // For the telephone, with a limit of 20, 23 sevens are typed and 20 must remain.
        typeInto(dialog, qPrintable(box), QStringLiteral("7").repeated(limit + 3));
        typed = boxText(dialog, qPrintable(box));
        auto* widget = dialog->findChild<QWidget*>(box);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            // The box is full of sevens; without clearing it first there would be no room, and the
            // insertion would prove nothing. insert puts the whole text in at once, as a paste
            // does, and obeys the line's maximum length.
            line->clear();
            line->insert(QStringLiteral("8").repeated(limit + 3));
        } else {
            // The remaining boxes hold several lines. QPlainTextEdit has no maximum length of its
            // own, so this branch tests a limit that the form has to add.
            auto* text = qobject_cast<QPlainTextEdit*>(widget);
            text->clear();
            text->insertPlainText(QStringLiteral("8").repeated(limit + 3));
        }
        pasted = boxText(dialog, qPrintable(box));
    });
    QCOMPARE(typed, QStringLiteral("7").repeated(limit));
    QCOMPARE(pasted, QStringLiteral("8").repeated(limit));
    click(button(&browser, "Command4"));
}

void TestInsert::dialogsOpenBesideTheBrowser_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("opener");
    QTest::newRow("new-record dialog") << "frmInsert"
                                       << "Command1";
    QTest::newRow("search dialog") << "frmSearch"
                                   << "Command3";
}

void TestInsert::dialogsOpenBesideTheBrowser() {
    QFETCH(QString, dialog);
    QFETCH(QString, opener);
    PhoneBookFixture book(twoEntries());
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    browser.move(300, 140);
    // A window manager may carry out the move a little later, so this waits for it; the dialog's
    // place is reckoned from the browser's.
    QTRY_COMPARE(browser.pos(), QPoint(300, 140));
    QPoint opened;
    whenModal(dialog, [&](QWidget* shown) {
        // Noted while the dialog is up, then the dialog is closed so that the click below can
        // return.
        opened = shown->pos();
        shown->close();
    });
    click(button(&browser, qPrintable(opener)));
    // A twip is 1/1440 of an inch: at 96 dots per inch, 1000 twips come to about 67 pixels.
    // Calling the conversion here keeps the expected place right at other resolutions, and the
    // same offset holds across and down.
    const int offset = twipsToPixels(1000);
    QCOMPARE(opened, QPoint(300 + offset, 140 + offset));
    click(button(&browser, "Command4"));
}

QTEST_MAIN(TestInsert)
#include "test_insert.moc"
