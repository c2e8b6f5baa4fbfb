// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// One phone book used by two real processes at once: the open step against a browser that
// has the file open, the browser against a process that holds the file, two browsers
// editing different entries, and two editing the same one.

#include "childprocess.h"
#include "phonebookfixture.h"
#include "scriptedmessages.h"

#include "phonebook/steps.h"
#include "phonebook/trap.h"
#include "records/frmFind.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString helper = QStringLiteral(ZD_BOOKHOLDER);

QList<Entry> twoEntries() {
    return {entry(QStringLiteral("Adams"), QStringLiteral("Ann"), QStringLiteral("100")),
            entry(QStringLiteral("Brown"), QStringLiteral("Bob"), QStringLiteral("200"))};
}

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString infoOf(const PhoneBookFixture& book, const QString& telephone) {
    return book.entryWithTelephone(telephone).value(QStringLiteral("Info")).toString();
}

} // namespace

class TestTwoProcesses : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    // The open step holds the file exclusively, which a browser elsewhere does not allow: it
    // says the file is in use and changes neither the state nor the file.
    void openStepMeetsBrowserElsewhere() {
#ifndef Q_OS_LINUX
        QSKIP("an idle shared connection marks the file in use on Linux only");
#endif
        PhoneBookFixture book(twoEntries());
        ChildProcess browser(helper, {QStringLiteral("browse"), book.filePath()});
        QCOMPARE(browser.nextLine(), QStringLiteral("opened 2"));
        const QByteArray before = contents(book.filePath());

        AppState state;
        state.CurrentFile = QStringLiteral("earlier.zdx");
        QList<std::pair<QString, int>> told;
        const MessageFn say = [&](const QString& text, int style) {
            told.append({text, style});
            return MsgResult::Ok;
        };
        QVERIFY(!phonebook::openPhoneBook(book.filePath(), book.directory(), state, say));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].first.startsWith(QStringLiteral("Error #3045") + messageLineBreak),
                 qPrintable(told[0].first));
        QCOMPARE(told[0].second, phonebook::engineErrorReportStyle);
        QCOMPARE(state.CurrentFile, QStringLiteral("earlier.zdx"));
        QVERIFY(state.CurrentPath.isEmpty());
        QCOMPARE(contents(book.filePath()), before);
        QCOMPARE(QDir(book.directory()).entryList(QDir::Files), QStringList({"book.zdx"}));

        // Once the browser has closed, the same step opens the file.
        QVERIFY(browser.finish());
        QVERIFY2(phonebook::openPhoneBook(book.filePath(), book.directory(), state, say),
                 qPrintable(told.last().first));
        QCOMPARE(told.size(), 1);
    }

    // The browser tells the user that the file is in use and can still be closed; once the
    // other process has let go, it opens the file as always.
    void browserMeetsHolderElsewhere() {
        PhoneBookFixture book(twoEntries());
        ChildProcess holder(helper, {QStringLiteral("hold"), book.filePath()});
        QCOMPARE(holder.nextLine(), QStringLiteral("held"));
        {
            ScriptedMessages messages;
            frmFind browser;
            QVERIFY(showBrowser(browser));
            QCOMPARE(messages.shown().size(), 1);
            // The user's own situation, in plain words: no error report to send.
            QVERIFY2(messages.texts().first().startsWith(
                         QStringLiteral("Another program is using this phone book")),
                     qPrintable(messages.texts().first()));
            click(button(&browser, "Command4"));
            QVERIFY(!browser.isVisible());
        }
        QVERIFY(holder.finish());
        ScriptedMessages messages;
        frmFind browser;
        QVERIFY(showBrowser(browser));
        QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Adams"));
        click(button(&browser, "Command4"));
        QVERIFY(messages.shown().isEmpty());
    }

    // Each browser writes only what was changed in its boxes, so neither puts back the old
    // text of the entry that the other one edited.
    void twoBrowsersKeepTheirEdits() {
        PhoneBookFixture book(twoEntries());
        ChildProcess first(helper, {QStringLiteral("browse"), book.filePath()});
        ChildProcess second(helper, {QStringLiteral("browse"), book.filePath()});
        QCOMPARE(first.nextLine(), QStringLiteral("opened 2"));
        QCOMPARE(second.nextLine(), QStringLiteral("opened 2"));
        for (int round = 1; round <= 3; ++round) {
            first.send(QStringLiteral("edit 100 first%1").arg(round));
            QCOMPARE(first.nextLine(), QStringLiteral("saved"));
            second.send(QStringLiteral("edit 200 second%1").arg(round));
            QCOMPARE(second.nextLine(), QStringLiteral("saved"));
        }
        QVERIFY(first.finish());
        QVERIFY(second.finish());
        QCOMPARE(infoOf(book, QStringLiteral("100")), QStringLiteral("first3"));
        QCOMPARE(infoOf(book, QStringLiteral("200")), QStringLiteral("second3"));
    }

    // The second browser shows the entry as it was before the first one saved a change to it:
    // its save is refused instead of silently undoing the first one's, and what it typed
    // stays in the box.
    void twoBrowsersEditTheSameEntry() {
        PhoneBookFixture book(twoEntries());
        ChildProcess first(helper, {QStringLiteral("browse"), book.filePath()});
        ChildProcess second(helper, {QStringLiteral("browse"), book.filePath()});
        QCOMPARE(first.nextLine(), QStringLiteral("opened 2"));
        QCOMPARE(second.nextLine(), QStringLiteral("opened 2"));
        second.send(QStringLiteral("edit 100 zero"));
        QCOMPARE(second.nextLine(), QStringLiteral("saved"));
        first.send(QStringLiteral("edit 100 one"));
        QCOMPARE(first.nextLine(), QStringLiteral("saved"));
        second.send(QStringLiteral("type two"));
        QCOMPARE(second.nextLine(), QStringLiteral("failed %1").arg(engine::Err::RecordChanged));
        QCOMPARE(second.nextLine(), QStringLiteral("box two"));
        QVERIFY(first.finish());
        QVERIFY(second.finish());
        QCOMPARE(infoOf(book, QStringLiteral("100")), QStringLiteral("one"));
    }
};

QTEST_MAIN(TestTwoProcesses)
#include "test_twoprocesses.moc"
