// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// What the three windows do with the keyboard: the focus order, and Enter, which presses
// nothing in the browser and the new-record dialog but Ok in the search dialog.

#include "phonebookfixture.h"
#include "scriptedmessages.h"

#include "records/frmFind.h"
#include "records/frmInsert.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace {

// The names the focus passes through, pressing Tab from the first box on, until it comes
// back to the first box.
QStringList focusChain(QWidget* form, int most) {
    QWidget* start = form->findChild<QWidget*>(QStringLiteral("txtLastName"));
    start->setFocus();
    QStringList names;
    do {
        names.append(form->focusWidget()->objectName());
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    } while (form->focusWidget() != start && names.size() <= most);
    return names;
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    void tabFollowsTheFocusOrder_data();
    void tabFollowsTheFocusOrder();
    void enterPressesNothingInTheBrowser();
    void enterPressesNothingInTheNewRecordDialog();
};

void TestForms::tabFollowsTheFocusOrder_data() {
    QTest::addColumn<RecordForm>("form");
    QTest::addColumn<QStringList>("order");
    const QStringList boxes = {"txtLastName", "txtFirstName", "txtTel",  "txtOtherTel",
                               "txtAddress",  "txtInfo",      "txtEmail"};
    QTest::newRow("browser") << RecordForm::Browser
                             << boxes + QStringList{"Command4", "Command5", "Command1", "Command3",
                                                    "Command2"};
    QTest::newRow("new-record dialog")
        << RecordForm::NewRecord << boxes + QStringList{"Command4", "Command5"};
    QTest::newRow("search dialog")
        << RecordForm::Search
        << QStringList{"txtLastName", "txtFirstName", "txtTel", "cmdOk", "cmdCancel"};
}

// The boxes of several lines pass Tab on rather than take it as text.
void TestForms::tabFollowsTheFocusOrder() {
    QFETCH(RecordForm, form);
    QFETCH(QStringList, order);
    PhoneBookFixture book({entry(QStringLiteral("Adams"), QStringLiteral("Ann"), "100")});
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    const std::unique_ptr<QDialog> dialog = makeRecordDialog(form, browser);
    QWidget* shown = &browser;
    if (dialog) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        shown = dialog.get();
    }
    QCOMPARE(focusChain(shown, order.size()), order);
    if (dialog)
        dialog->close();
    browser.close();
}

void TestForms::enterPressesNothingInTheBrowser() {
    PhoneBookFixture book({entry(QStringLiteral("Adams"), QStringLiteral("Ann"), "100")});
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    for (const char* name : {"txtLastName", "txtEmail"}) {
        QWidget* box = browser.findChild<QWidget*>(QLatin1String(name));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
    QVERIFY(browser.isVisible());
    QVERIFY(messages.shown().isEmpty());
    QCOMPARE(book.entries().size(), 1);
    click(button(&browser, "Command4"));
}

// Return starts a new line in a box of several lines and does nothing in the others.
void TestForms::enterPressesNothingInTheNewRecordDialog() {
    PhoneBookFixture book;
    ScriptedMessages messages;
    frmFind browser;
    QVERIFY(showBrowser(browser));
    frmInsert dialog(&browser);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    typeInto(&dialog, "txtLastName", QStringLiteral("Adams"));
    typeInto(&dialog, "txtTel", QStringLiteral("100"));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    typeInto(&dialog, "txtAddress", QStringLiteral("1 High St"));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QTest::keyClicks(dialog.focusWidget(), QStringLiteral("Athens"));
    QVERIFY(dialog.isVisible());
    QVERIFY(messages.shown().isEmpty());
    QCOMPARE(boxText(&dialog, "txtAddress"), QStringLiteral("1 High St\nAthens"));
    click(button(&dialog, "Command4"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(book.entries().first().value(QStringLiteral("Address")),
             QVariant(QStringLiteral("1 High St\nAthens")));
    browser.close();
}

QTEST_MAIN(TestForms)
#include "test_forms.moc"
