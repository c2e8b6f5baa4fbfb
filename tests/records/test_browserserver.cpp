// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The browser on a phone book on the tests' own server, with another user saving the entry it
// shows: the refusal shows the other user's values, and what was typed stays to be saved.

#include "pgcluster.h"
#include "phonebookfixture.h"
#include "scriptedmessages.h"

#include "engine/database.h"
#include "phonebook/format.h"
#include "records/frmFind.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QTemporaryDir>
#include <QTest>

using testsupport::PgCluster;

// Runs the browser on a book kept by the cluster, while a second connection opened in the test
// plays the other user. initTestCase starts the server, fills the book and names it in the
// application state before the first browser is made. Both tests share that one book, so a save
// made by the first is still there for the second. The first changes Brown and the second Adams,
// which keeps them apart.
class TestBrowserServer : public QObject {
    Q_OBJECT

    std::unique_ptr<PgCluster> m_cluster;
    // A real folder for CurrentPath; the book itself is on the server, at the address in m_book.
    QTemporaryDir m_dir;
    QString m_book;

    // A new connection on each call reads what is stored, not what the browser holds. The
    // recordset stands on its first entry, here Adams; a field without a value gives an empty
    // string.
    QString valueOnServer(const QString& field) const {
        const auto db = engine::Database::OpenDatabase(m_book, false);
        return db->OpenRecordset(phonebook::fullListSource)->Value(field).toString();
    }

private slots:
    void initTestCase() {
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->failure()));
        QVERIFY2(m_cluster->createDatabase("office"), qPrintable(m_cluster->failure()));
        m_book = m_cluster->uri("office", "staff");
        const auto failure =
            makePhoneBook(m_book, {entry("Adams", "Ann", "100"), entry("Brown", "Bob", "200")});
        // makePhoneBook returns an empty optional on success, so value_or keeps the message valid
        // in that case too.
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        AppState& state = appState();
        state.CurrentPath = m_dir.path();
        state.CurrentFile = m_book;
    }

    // The browser reads each entry as it moves to it: another user's save since the browser
    // opened shows there.
    void othersSavesShowWhenMoving() {
        frmFind browser;
        QVERIFY(showBrowser(browser));
        {
            const auto other = engine::Database::OpenDatabase(m_book, false);
            const auto rows = other->OpenRecordset(phonebook::fullListSource);
            // The list opens on Adams; one step on is Brown, whom the browser has not reached yet.
            rows->MoveNext();
            rows->Edit();
            rows->SetValue(phonebook::field::firstName, QStringLiteral("Bea"));
            rows->Update();
        }
        click(navigation(browser, "cmdNext"));
        QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Brown"));
        QCOMPARE(boxText(&browser, "txtFirstName"), QStringLiteral("Bea"));
        click(button(&browser, "Command5"));
    }

    void staleEditShowsTheirValuesAndKeepsMine() {
        ScriptedMessages messages;
        // Set before the move, because the question is asked while the click is still running.
        messages.answer(MsgResult::No);
        frmFind browser;
        QVERIFY(showBrowser(browser));
        QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Adams"));
        {
            const auto other = engine::Database::OpenDatabase(m_book, false);
            const auto rows = other->OpenRecordset(phonebook::fullListSource);
            // No step here: the first entry is the one the browser shows, still with the old
            // "Ann".
            rows->Edit();
            rows->SetValue(phonebook::field::firstName, QStringLiteral("Anna"));
            rows->Update();
        }
        typeInto(&browser, "txtInfo", QStringLiteral("mine"));
        click(navigation(browser, "cmdNext"));
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown()[0].style,
                 MsgStyle::YesNo + MsgStyle::Question + MsgStyle::SecondDefault);
        QVERIFY2(messages.texts()[0].contains("The other user saved:\rFirst Name: Anna\r"),
                 qPrintable(messages.texts()[0]));
        QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Adams"));
        QCOMPARE(boxText(&browser, "txtInfo"), QStringLiteral("mine"));
        QCOMPARE(boxText(&browser, "txtFirstName"), QStringLiteral("Anna")); // theirs, untouched
        // The refused save left nothing behind on the server.
        QCOMPARE(valueOnServer(phonebook::field::info), QString());

        click(navigation(browser, "cmdNext")); // saved now, over what the user has seen
        // Still the one question from before: the second save raises none.
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(boxText(&browser, "txtLastName"), QStringLiteral("Brown"));
        QCOMPARE(valueOnServer(phonebook::field::info), QStringLiteral("mine"));
        // Saving "mine" did not bring back "Ann".
        QCOMPARE(valueOnServer(phonebook::field::firstName), QStringLiteral("Anna"));
        click(button(&browser, "Command5"));
    }
};

QTEST_MAIN(TestBrowserServer)
#include "test_browserserver.moc"
