// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Signing in to a server: the password dialog driven from the keyboard, where a password comes
// from (the keyring, the user, this run's memory) and what the keyring keeps, and how the
// connection is described to the user.
#include "modal.h"

#include "shell/connectiondescription.h"
#include "shell/desktoppasswords.h"
#include "shell/passworddialog.h"
#ifdef ZD_HAVE_LIBSECRET
#include "shell/secretkeyring.h"
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <map>
#include <thread>

namespace {

using Answer = DesktopPasswords::Answer;
using Request = DesktopPasswords::Request;

// Turns a missing password into "-" so that QCOMPARE can set it beside the strings of the data
// rows. An empty password stays "" and so differs from none; no row may use "-" as a real
// password.
QString shown(const std::optional<QString>& password) {
    return password.value_or(QStringLiteral("-"));
}

// What a keyring in memory holds and was asked; it outlives the keyring, which is dropped
// once it cannot be reached.
struct KeyringState {
    // When false, lookup() finds nothing and store() fails, as with a desktop that has no secret
    // service.
    bool reached = true;
    // Keyed by server and user together, so a second store() for the same pair replaces the first
    // password.
    std::map<std::pair<QString, QString>, QString> items;
    // Counts attempts, including those made while the keyring is out of reach.
    int lookups = 0;
};

// Keeps nothing itself: every call works on the KeyringState it was given by reference. The test
// can therefore read what was kept even after the owner of the keyring has destroyed it, provided
// the state is declared first and lives longer.
class FakeKeyring : public Keyring {
public:
    explicit FakeKeyring(KeyringState& state) : state(state) {}
    Lookup lookup(const QString& server, const QString& user) override {
        // Counted before the check below, or a repeated try at an unreachable keyring would go
        // unnoticed.
        ++state.lookups;
        if (!state.reached)
            return {};
        const auto item = state.items.find({server, user});
        // Reached but holding nothing is a different answer from not reached: here the first
        // member is true and only the password is missing.
        return {true, item == state.items.end() ? std::nullopt : std::optional(item->second)};
    }
    bool store(const QString& server, const QString& user, const QString& password) override {
        if (state.reached)
            state.items[{server, user}] = password;
        // False tells the caller that nothing was written.
        return state.reached;
    }
    void forget(const QString& server, const QString& user) override {
        // Erasing by key does nothing when the pair is absent, so forgetting a password that was
        // never stored is harmless.
        state.items.erase({server, user});
    }

private:
    KeyringState& state;
};

} // namespace

// Lets addColumn() and QFETCH carry the struct through Qt's metatype system. The macro has to
// stand outside any namespace and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(engine::ServerConnection)

class TestServerLogin : public QObject {
    Q_OBJECT
private slots:
    void dialogFromTheKeyboard_data();
    void dialogFromTheKeyboard();
    void dialogShownFromAnotherThread();
    void passwordSources_data();
    void passwordSources();
    void connectionDescribed_data();
    void connectionDescribed();
#ifdef ZD_HAVE_LIBSECRET
    void keyringWithoutSessionBusIsNotReached();
#endif
    // Qt Test calls this after each data row as well as after each plain test, so a leftover
    // dialog is reported at the row that left it. The list includes hidden windows: a dialog must
    // be destroyed, not merely closed.
    void cleanup() {
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

void TestServerLogin::dialogFromTheKeyboard_data() {
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("canRemember");
    QTest::addColumn<bool>("tick"); // Tab, Space and back after typing
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("key");    // closing it
    QTest::addColumn<QString>("answer"); // "-" for none
    QTest::addColumn<bool>("remember");
    // The typed text looks like markup to prove that it comes back character for character.
    QTest::newRow("typed, Enter") << false << true << false << "s3cr<i>t" << Qt::Key_Return
                                  << "s3cr<i>t" << false;
    QTest::newRow("ticked from the keyboard")
        << false << true << true << "s3cret" << Qt::Key_Return << "s3cret" << true;
    // Key_Enter is the keypad's key; the other rows use Key_Return, and both have to accept.
    QTest::newRow("after a refusal")
        << true << true << false << "n3w" << Qt::Key_Enter << "n3w" << false;
    // Text is typed and the box ticked before Escape, so the row shows that both are thrown away.
    QTest::newRow("Escape gives nothing")
        << false << true << true << "s3cret" << Qt::Key_Escape << "-" << false;
    // The test body sends the Escape itself once it sees that Enter has left the dialog open.
    QTest::newRow("Enter on an empty field gives nothing, Escape closes")
        << false << true << false << "" << Qt::Key_Return << "-" << false;
    QTest::newRow("no keyring: nothing to tick")
        << false << false << false << "s3cret" << Qt::Key_Return << "s3cret" << false;
}

// The password is typed blind into the field that has the focus; it shows in no label, title
// or accessible text; the refusal and the keyring's box show only when they mean something.
void TestServerLogin::dialogFromTheKeyboard() {
    QFETCH(bool, refused);
    QFETCH(bool, canRemember);
    QFETCH(bool, tick);
    QFETCH(QString, typed);
    QFETCH(Qt::Key, key);
    QFETCH(QString, answer);
    QFETCH(bool, remember);
    // The tags and the ampersand would be rendered or swallowed by a label that treats its text as
    // rich text or as a shortcut; the label is expected to show them literally.
    const Request request{"<b>db</b>:5432/office", "ann & bob", refused, canRemember};
    // Set up before ask() is called below, since that call returns only when the dialog has
    // closed.
    whenModal("PasswordDialog", [&](QWidget* dialog) {
        // A failed check must not leave the dialog waiting for keys.
        const auto closing = qScopeGuard([dialog] { dialog->close(); });
        auto* field = dialog->findChild<QLineEdit*>("txtPassword");
        // Retried, because focus may arrive a moment after the window is shown.
        QTRY_COMPARE(dialog->focusWidget(), field);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        auto* server = dialog->findChild<QLabel*>("lblServer");
        QCOMPARE(server->textFormat(), Qt::PlainText);
        QCOMPARE(server->text(),
                 QStringLiteral("The server <b>db</b>:5432/office asks for the password of the "
                                "user ann & bob."));
        QCOMPARE(dialog->findChild<QLabel*>("lblRefused")->isVisible(), refused);
        auto* box = dialog->findChild<QCheckBox*>("chkRemember");
        QCOMPARE(box->isVisible(), canRemember);
        // Keeping a password must be the user's own choice, so the box starts empty even where it
        // is offered.
        QVERIFY(!box->isChecked());
        QTest::keyClicks(field, typed);
        if (tick) {
            QTest::keyClick(field, Qt::Key_Tab);
            // Also fixes the tab order: the box comes directly after the field.
            QCOMPARE(QApplication::focusWidget(), box);
            QTest::keyClick(box, Qt::Key_Space);
            QTest::keyClick(box, Qt::Key_Backtab);
        }
        QCOMPARE(box->isChecked(), tick && canRemember);
        QCOMPARE(field->text(), typed);
        // Gathers every text a screen reader, a tooltip or a label could give away. The field's
        // own text is left out, as it rightly holds the password.
        QStringList seen{dialog->windowTitle(), dialog->accessibleName()};
        for (const QWidget* widget : dialog->findChildren<QWidget*>())
            seen << widget->accessibleName() << widget->accessibleDescription()
                 << widget->toolTip();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            seen << label->text();
        // Any string contains the empty one, so the row with nothing typed would fail here without
        // this condition.
        if (!typed.isEmpty())
            QVERIFY(!seen.join('\n').contains(typed));
        QTest::keyClick(field, key);
        if (dialog->isVisible()) // Enter with nothing typed
            QTest::keyClick(field, Qt::Key_Escape);
    });
    // Blocks until the keys sent above have closed the dialog.
    const std::optional<Answer> given = PasswordDialog::ask(request);
    QCOMPARE(given ? given->password : QStringLiteral("-"), answer);
    // No answer counts as not remembering: after Escape the left side is false even though the box
    // was ticked.
    QCOMPARE(given && given->remember, remember);
}

// The engine may open a phone book on a thread of its own: the dialog still opens on the
// windows' thread, and the thread waits for the answer.
void TestServerLogin::dialogShownFromAnotherThread() {
    // The keys are sent without waiting for focus, as keyClicks() delivers them straight to the
    // field it is given.
    whenModal("PasswordDialog", [](QWidget* dialog) {
        QVERIFY(dialog->thread() == qApp->thread());
        auto* field = dialog->findChild<QLineEdit*>("txtPassword");
        QTest::keyClicks(field, "s3cret");
        QTest::keyClick(field, Qt::Key_Return);
    });
    std::optional<Answer> given;
    bool done = false;
    std::thread opening([&] {
        given = PasswordDialog::ask({"db:5432/office", "ann", false, false});
        done = true;
    });
    // The retry loop keeps this thread's events running, which the dialog needs in order to open
    // and take keys here. Joining straight away would block the very thread the other one is
    // waiting for.
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    // Once joined, the other thread has finished with the answer and it can be read here.
    opening.join();
    QVERIFY(given);
    QCOMPARE(given->password, QStringLiteral("s3cret"));
}

void TestServerLogin::passwordSources_data() {
    // The engine's calls in turn: "ask" for a password, "refused" for one after a wrong one,
    // "took" when the server took the last one given. The user's answers are taken in turn
    // ("-" declines, a "+" suffix ticks the box); "returned" is what the engine got from each
    // ask, "requests" how the user was asked, "kept" what the keyring holds after.
    QTest::addColumn<bool>("reached");
    QTest::addColumn<QString>("held"); // in the keyring at start, "" none
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("returned");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("kept");
    // No request is expected: a password found in the keyring is returned without troubling the
    // user, and it stays there after it is accepted.
    QTest::newRow("found in the keyring")
        << true << "kept1" << QStringList{"ask", "took"} << QStringList{} << QStringList{"kept1"}
        << QStringList{} << "kept1";
    QTest::newRow("not found, typed, not ticked")
        << true << "" << QStringList{"ask", "took"} << QStringList{"typed"} << QStringList{"typed"}
        << QStringList{"asked, may remember"} << "";
    QTest::newRow("not found, typed, ticked")
        << true << "" << QStringList{"ask", "took"} << QStringList{"typed+"} << QStringList{"typed"}
        << QStringList{"asked, may remember"} << "typed";
    // Shows that a tick alone stores nothing. "wrong" is ticked but refused before any "took", and
    // "right" is accepted without a tick, so the keyring ends empty.
    QTest::newRow("a ticked one refused is not kept")
        << true << "" << QStringList{"ask", "refused", "took"} << QStringList{"wrong+", "right"}
        << QStringList{"wrong", "right"}
        << QStringList{"asked, may remember", "refused, may remember"} << "";
    // "stale" answers the first ask with no dialog. Its refusal removes it, and the user's first
    // request already says "refused"; "fresh" is not ticked, so nothing replaces it.
    QTest::newRow("a refused one from the keyring is forgotten")
        << true << "stale" << QStringList{"ask", "refused", "took"} << QStringList{"fresh"}
        << QStringList{"stale", "fresh"} << QStringList{"refused, may remember"} << "";
    QTest::newRow("declined") << true << "" << QStringList{"ask"} << QStringList{"-"}
                              << QStringList{"-"} << QStringList{"asked, may remember"} << "";
    // The second ask returns "typed" although the keyring is empty and only one request was made:
    // the accepted password comes from this run's memory.
    QTest::newRow("taken once, not asked again this run")
        << true << "" << QStringList{"ask", "took", "ask"} << QStringList{"typed"}
        << QStringList{"typed", "typed"} << QStringList{"asked, may remember"} << "";
    // A refusal overrides the remembered password; otherwise "old" would be returned again without
    // end.
    QTest::newRow("taken, then refused: asked again")
        << true << "" << QStringList{"ask", "took", "refused"} << QStringList{"old", "new"}
        << QStringList{"old", "new"} << QStringList{"asked, may remember", "refused, may remember"}
        << "";
    // The first call already reports a refusal, yet no password has been given out here. The
    // keyring's entry is therefore still untried and is returned rather than forgotten.
    QTest::newRow("a refusal of libpq's own still tries the keyring")
        << true << "kept1" << QStringList{"refused", "took"} << QStringList{}
        << QStringList{"kept1"} << QStringList{} << "kept1";
    // Both answers carry a tick, but the requests lack "may remember" and nothing is kept, since
    // the keyring cannot be reached.
    QTest::newRow("no secret service: the dialog alone, nothing kept")
        << false << "" << QStringList{"ask", "took", "refused"} << QStringList{"typed+", "again+"}
        << QStringList{"typed", "again"} << QStringList{"asked", "refused"} << "";
}

void TestServerLogin::passwordSources() {
    QFETCH(bool, reached);
    QFETCH(QString, held);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, returned);
    QFETCH(QStringList, requests);
    QFETCH(QString, kept);
    const QString server = QStringLiteral("db:5432/office");
    const QString user = QStringLiteral("ann");
    KeyringState keyring{.reached = reached, .items = {}, .lookups = 0};
    if (!held.isEmpty())
        keyring.items[{server, user}] = held;
    QStringList asked;
    // The lambda takes the place of the password dialog: it notes how it was asked and replies
    // with the row's next answer.
    DesktopPasswords passwords(std::make_unique<FakeKeyring>(keyring), [&](const Request& request) {
        // On failure QCOMPARE leaves by a plain return, which a lambda that returns an optional
        // cannot contain; the inner lambda returns nothing and so can hold the checks.
        [&] {
            QCOMPARE(request.server, server);
            QCOMPARE(request.user, user);
        }();
        // Noted before the answer is chosen, because the size of the list picks it: the first
        // request makes the size 1 and takes answer 0.
        asked << QString(request.refused ? "refused" : "asked") +
                     (request.canRemember ? ", may remember" : "");
        // A request beyond the row's answers is declined, and then shows up as an extra entry when
        // the requests are compared.
        QString answer = answers.value(asked.size() - 1, "-");
        if (answer == "-")
            return std::optional<Answer>();
        // "typed+" becomes the password "typed" with the tick set. Every plus sign is removed, so
        // a row's password cannot contain one.
        const bool tick = answer.endsWith('+');
        answer.remove('+');
        return std::optional(Answer{answer, tick});
    });
    QStringList got;
    for (const QString& call : calls) {
        // Accepts the password handed out last, so a row needs an "ask" or "refused" before its
        // first "took".
        if (call == "took")
            passwords.accepted(server, user, got.last());
        else
            got << shown(passwords.password(server, user, call == "refused"));
    }
    QCOMPARE(got, returned);
    QCOMPARE(asked, requests);
    // An absent entry becomes "-" on the left, and an empty "kept" column becomes "-" on the
    // right, so the two match when nothing is held.
    QCOMPARE(shown(keyring.items.count({server, user})
                       ? std::optional(keyring.items.at({server, user}))
                       : std::nullopt),
             kept.isEmpty() ? "-" : kept);
    QVERIFY(keyring.lookups <= 1); // a keyring out of reach is not tried again
}

void TestServerLogin::connectionDescribed_data() {
    QTest::addColumn<engine::ServerConnection>("connection");
    QTest::addColumn<QString>("last"); // the description's last line
    QTest::addColumn<QString>("server");
    // The cipher is filled in, but the expected last line names only the protocol and the
    // certificate check.
    QTest::newRow("verified TLS") << engine::ServerConnection{"db.example.org",
                                                              5432,
                                                              "office",
                                                              "sales",
                                                              "ann",
                                                              true,
                                                              "TLSv1.3",
                                                              "TLS_AES_256_GCM_SHA384",
                                                              true}
                                  << "Encrypted (TLSv1.3), certificate verified"
                                  << "Server: db.example.org, port 5432";
    QTest::newRow("TLS without a check")
        << engine::ServerConnection{"10.0.0.7", 6432,      "office", "sales", "ann",
                                    true,       "TLSv1.2", "",       false}
        << "Encrypted (TLSv1.2), certificate not verified"
        << "Server: 10.0.0.7, port 6432";
    // The user "%2" looks like a placeholder: if the text were built by chained arg() calls, a
    // later value could land inside the name. It must come out as it is.
    QTest::newRow("a local socket, not encrypted") << engine::ServerConnection{"/run/postgresql",
                                                                               5432,
                                                                               "office",
                                                                               "phonebook",
                                                                               "%2",
                                                                               false,
                                                                               "",
                                                                               "",
                                                                               false}
                                                   << "Not encrypted"
                                                   << "Server: /run/postgresql, port 5432";
}

void TestServerLogin::connectionDescribed() {
    QFETCH(engine::ServerConnection, connection);
    QFETCH(QString, last);
    QFETCH(QString, server);
    const QStringList lines = ConnectionDescription::of(connection).split('\n');
    // A failure here ends the test before at() can reach past the end of the list.
    QCOMPARE(lines.size(), 4);
    // The two-argument arg() fills both places in one pass, so a percent sign in a name is not
    // replaced in turn.
    QCOMPARE(lines.at(0), QStringLiteral("Phone book %1 in the database %2")
                              .arg(connection.phonebook, connection.database));
    QCOMPARE(lines.at(1), server);
    QCOMPARE(lines.at(2), "User: " + connection.user);
    QCOMPARE(lines.at(3), last);
}

#ifdef ZD_HAVE_LIBSECRET
// A desktop without a session bus has no keyring: the lookup says so at once, and nothing is
// kept.
void TestServerLogin::keyringWithoutSessionBusIsNotReached() {
    // Set before the keyring is created, so that the test does not touch the real keyring of
    // whoever runs it. The change lasts for the rest of the process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelbo-test-bus");
    SecretKeyring keyring;
    QElapsedTimer clock;
    clock.start();
    const Keyring::Lookup found = keyring.lookup("db:5432/office", "ann");
    QVERIFY(!found.reached);
    QVERIFY(!found.password);
    QVERIFY(!keyring.store("db:5432/office", "ann", "s3cret"));
    // Gives no result to compare; the call only has to return normally without a bus.
    keyring.forget("db:5432/office", "ann");
}
#endif

// With Qt Widgets this creates a QApplication, which the dialogs and the focus checks need.
QTEST_MAIN(TestServerLogin)
#include "test_serverlogin.moc"
