// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The main window: layout, pictures and focus, its commands through real clicks, keys and
// menus, the Browse refusal, the window hidden while the browser is open, About by menu, key
// and right button, and the ways the program ends.
#include "phonebookbuilder.h"
#include "scriptedmessages.h"
#include "showntext.h"
#include "windowclosing.h"

#include "controls/picturebox.h"
#include "engine/database.h"
#include "entrylist/entrymodel.h"
#include "entrylist/frmList.h"
#include "phonebook/format.h"
#include "shell/application.h"
#include "shell/mainmenu.h"
#include "state/appstate.h"
#include "state/recentbooks.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Closes every About box that opens, and counts them.
class AboutCloser {
public:
    // A modal box blocks the code that opened it in a nested event loop. The timer still fires in
    // that loop, so the box gets closed and the test goes on without any help from the test body.
    AboutCloser() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // There is no active modal widget between boxes, hence the null check. A box that is
            // no longer visible is passed over, so one box is not counted twice.
            if (modal && modal->objectName() == "frmAbout" && modal->isVisible()) {
                ++opened;
                modal->close();
            }
        });
        timer.start(5);
    }
    int opened = 0;

private:
    QTimer timer;
};

// A stand-in for one of the windows the main window shows: a real dialog over the main
// window that does what `act` says (write the state, close in some way) once it is open.
struct FakeWindow {
    // Becomes the object name of the dialog, and the data rows use it to say which window they
    // expect.
    QString name;
    // Has to close the dialog, or exec() does not return. It is called without a check, so a test
    // that opens a window declared with an empty act must assign one first.
    std::function<void(QDialog*)> act;
    int shown = 0;
    QWidget* parent = nullptr;
    // Whether the main window was visible at the moment this one was opened, before act had any
    // chance to change that.
    bool parentVisible = true;
    bool failsAfterClosing = false; // as a window whose last step throws

    // The returned function holds a pointer to this object, so the FakeWindow must stay where it
    // is and outlive the main window that calls it.
    MainMenu::ShowWindow function() {
        return [this](QWidget* p) {
            ++shown;
            parent = p;
            parentVisible = p->isVisible();
            QDialog dialog(p);
            dialog.setObjectName(name);
            // The zero timer waits for the event loop that exec() starts, so act finds the dialog
            // already open. With the dialog as context, the call is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(0, &dialog, [this, &dialog] { act(&dialog); });
            dialog.exec();
            // Thrown after exec() has returned, so the caller meets the exception with the dialog
            // closed and its own window still in whatever state it was put for the call.
            if (failsAfterClosing)
                throw std::runtime_error("the phone book could not be read");
        };
    }
};

// A current phone book of two entries, Adams and Brown.
class ListedBook {
public:
    // The entries are written with Brown first, so a list that shows Adams first has sorted them.
    // The directory and the bare file name go into the state separately. Build it after init() has
    // reset the state, and before the Fixture, so that the temporary directory outlives the
    // window.
    ListedBook() {
        const QString file = QDir(dir.path()).filePath("book.zdx");
        if (const auto failure =
                makePhoneBook(file, {entry("Brown", "Bob", "2"), entry("Adams", "Ann", "1")}))
            QTest::qFail(qPrintable(*failure), __FILE__, __LINE__);
        appState().CurrentPath = dir.path();
        appState().CurrentFile = "book.zdx";
    }
    std::unique_ptr<engine::Database> open() const {
        return engine::Database::OpenDatabase(dir.filePath("book.zdx"), false);
    }
    // Changes the file through a database object of its own, as another window would, so an open
    // list has to read again to see the new name. An entry with the last name `from` must exist,
    // because the loop stops only at a match.
    void rename(const QString& from, const QString& to) const {
        auto db = open();
        auto set = db->OpenRecordset(phonebook::fullListSource);
        while (set->Value("LastName") != from)
            set->MoveNext();
        // The order matters: Edit opens the current record for change, SetValue fills the field
        // and Update writes it.
        set->Edit();
        set->SetValue("LastName", to);
        set->Update();
    }

private:
    QTemporaryDir dir;
};

// The real main window with its dialogs and file handlers replaced by recorders, so a test can see
// what was opened, how often and over which window. The fakes stand before `window` because the
// functions given to it point at them, and members are destroyed in reverse order. Members
// declared after `window` do not exist yet while its constructor runs, so the handlers that use
// them may be called only once the fixture is complete.
class Fixture {
public:
    FakeWindow newDirectory{"frmNew", {}};
    FakeWindow openDirectory{"frmOpen", {}};
    FakeWindow browse{"frmFind", {}};
    FakeWindow importEntries{"Import", [](QDialog* d) { d->accept(); }};
    FakeWindow exportEntries{"Export", [](QDialog* d) { d->accept(); }};
    FakeWindow copyBook{"Copy", [](QDialog* d) { d->accept(); }};
    QByteArray browsedFrom; // the entry the browser was asked to start on
    // The initializers are matched by position: new, open, browse, import, export, open a given
    // file, import a given file, copy, read a server connection. The two file handlers have the
    // same signature, so exchanging them would still compile and only the tests would tell.
    MainMenu window{{newDirectory.function(), openDirectory.function(),
                     [this, show = browse.function()](QWidget* p, const QByteArray& startAt) {
                         // The bookmark is recorded before the fake browser runs, because show()
                         // returns only after that dialog has closed.
                         browsedFrom = startAt;
                         show(p);
                     },
                     importEntries.function(), exportEntries.function(),
                     [this](QWidget* p, const QString& file) {
                         opened.append(file);
                         openedOver = p;
                     },
                     [this](QWidget* p, const QString& file) {
                         imported.append(file);
                         openedOver = p;
                     },
                     copyBook.function(),
                     [this](const QString& book) {
                         // Each question is recorded, even when the answer is empty, so a test can
                         // prove that a name was asked about once. With serverConnection unset the
                         // server counts as out of reach.
                         connectionsRead.append(book);
                         return serverConnection;
                     }}};
    QStringList opened; // the files handed over and opened, in turn
    std::optional<engine::ServerConnection> serverConnection; // how a server book is reached
    QStringList connectionsRead;
    QStringList imported;
    QWidget* openedOver = nullptr; // the window each was opened or imported over

    // Key clicks, shortcuts and focus depend on an active window, so the constructor waits for it.
    // A timeout only warns, since tests that need no activation can still pass.
    Fixture() {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the main window did not become active");
    }
    // Looks a child up by its object name and type. The result is null when there is none, so the
    // names used in the tests have to match those in the window.
    template <typename T> T* find(const QString& name) { return window.findChild<T*>(name); }
    QString label3() { return find<QLabel>("Label3")->text(); }

    // Alt+F, then a click on the entry, as a user picks it.
    void choose(const QString& entry) {
        // The menu must be on screen before an entry's position means anything. A QVERIFY that
        // fails here leaves only this helper; the test that called it runs on, already marked as
        // failed.
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
        auto* menu = find<QMenu>("mnuFile");
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* action = find<QAction>(entry);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
};

// One way of ending the program, on the fixture's main window.
using EndProgram = std::function<void(Fixture& f)>;

} // namespace

// Makes the type usable as a column of test data. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(EndProgram)

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    // The state is shared by the whole process. Without this reset a phone book made current by
    // one test would still be current in the next, and the refusal tests would find one open.
    void init() { appState() = AppState(); }
    void layoutAndFocus();
    void pictures_data();
    void pictures();
    void longFileNameKeepsItsStartAndEnd();
    void serverBookToolTipSaysHowItIsReached();
    void fileCommandsShowCurrentFile_data();
    void fileCommandsShowCurrentFile();
    void refusedWithoutPhoneBook_data();
    void refusedWithoutPhoneBook();
    void workOnCurrentPhoneBook_data();
    void workOnCurrentPhoneBook();
    void listRefusedWithoutPhoneBook();
    void listOpensOnceAndFollowsTheBrowser();
    void listLetsGoOfTheBookForTheFileDialogs();
    void browseHidesWindowUntilBrowserCloses_data();
    void browseHidesWindowUntilBrowserCloses();
    void rightButtonOnSurfaceOpensAbout_data();
    void rightButtonOnSurfaceOpensAbout();
    void aboutFromMenuBar();
    void fileMenuByAltF();
    void programEnds_data();
    void programEnds();
    void escapeLeavesTheProgramRunning();
    void handedFileOpensNowOrOnReturn();
    void recentBooksInTheFileMenu();
    void droppedFiles_data();
    void droppedFiles();
};

void TestMainMenu::layoutAndFocus() {
    Fixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Telephone Directory"));
    QCOMPARE(f.window.pos(), QPoint(234, 195));
    QCOMPARE(f.window.centralWidget()->size(), QSize(328, 238));
    // The surface starts right below the menu bar, so the height of 238 checked above does not
    // include the bar.
    QCOMPARE(f.window.centralWidget()->geometry().top(), f.window.menuBar()->height());
    // Equal limits mean the user cannot resize the window, which is also why it must not offer a
    // maximize button.
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(f.label3().isEmpty());

    // The sky is drawn unscaled from the client area's top-left corner.
    const QImage sky = QImage(":/pictures/sky.bmp").convertToFormat(QImage::Format_RGB32);
    // Both pictures are brought to the same 32-bit format, so that pixel values can be compared
    // whatever format the file or the grab came in.
    const QImage shot =
        f.window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A grab is made in device pixels, so the point is scaled first: at a ratio of 2, the point
    // (30, 100) is read at (60, 200) in the grab and at (30, 100) in the picture.
    for (const QPoint at : {QPoint(1, 1), QPoint(300, 230), QPoint(30, 100)})
        QCOMPARE(shot.pixel(at * shot.devicePixelRatio()), sky.pixel(at));

    const auto button = [&](const char* name) { return f.find<QAbstractButton>(name); };
    // Focus can arrive a little after the window is shown, so this one comparison is retried; the
    // later ones follow a key directly.
    QTRY_COMPARE(QApplication::focusWidget(), button("SSCommand2"));
    // Tab goes from Open to Search to Exit and back to Open, so the last step also proves that the
    // order wraps around without stopping at another control.
    for (const char* next : {"SSCommand1", "SSCommand3", "SSCommand2"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(next));
    }
}

void TestMainMenu::pictures_data() {
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("depth");
    // The sizes are compared as a list, so both images must be present in this order, the large
    // one first.
    const QList<QSize> icon{{32, 32}, {16, 16}};
    QTest::newRow("sky") << ":/pictures/sky.bmp" << QList<QSize>{{640, 480}} << 8;
    QTest::newRow("author") << ":/pictures/author.bmp" << QList<QSize>{{121, 143}} << 8;
    QTest::newRow("second person") << ":/pictures/second.bmp" << QList<QSize>{{121, 143}} << 24;
    for (const char* alias :
         {":/icons/app.ico", ":/buttons/open.ico", ":/buttons/search.ico", ":/buttons/exit.ico"})
        QTest::newRow(alias) << alias << icon << 4;
}

void TestMainMenu::pictures() {
    QFETCH(QString, alias);
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, depth);
    QImageReader reader(alias);
    QList<QSize> found;
    // The body runs at least once, so a missing or damaged picture fails at the null check with
    // the reader's message instead of leaving an empty list behind.
    do {
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        found.append(image.size());
        QSet<QRgb> colours; // the transparent parts of an icon are its mask, not a colour
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y));
        // The reader may deliver more bits than the file holds, so the depth is judged by the
        // colours in use. A depth of 4 allows at most 16 and a depth of 8 at most 256; the 24-bit
        // picture must have more than 256, which no 8-bit palette could give.
        if (depth <= 8)
            QVERIFY2(colours.size() <= (1 << depth), qPrintable(QString::number(colours.size())));
        else
            QVERIFY(colours.size() > 256);
    } while (reader.jumpToNextImage());
    QCOMPARE(found, sizes);
}

// Each row names the command, the window it must open, the current file before it and what that
// window writes. Both ways of opening, menu entry and button, are covered with the same window.
void TestMainMenu::fileCommandsShowCurrentFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("written"); // empty: cancelled or failed, nothing written
    QTest::addColumn<QString>("shown");   // under the heading and in its tooltip; empty: as is
    QTest::newRow("New, created") << "smuNew"
                                  << "frmNew"
                                  << ""
                                  << "new.zdx"
                                  << "";
    QTest::newRow("New, cancelled") << "smuNew"
                                    << "frmNew"
                                    << "old.zdx"
                                    << ""
                                    << "";
    QTest::newRow("Open menu, opened") << "smuOpen"
                                       << "frmOpen"
                                       << "old.zdx"
                                       << "/tmp/other.zdx"
                                       << "";
    QTest::newRow("Open button, opened") << "SSCommand2"
                                         << "frmOpen"
                                         << ""
                                         << "phones.zdx"
                                         << "";
    QTest::newRow("Open button, cancelled") << "SSCommand2"
                                            << "frmOpen"
                                            << "old.zdx"
                                            << ""
                                            << "";
    QTest::newRow("name that is not markup") << "SSCommand2"
                                             << "frmOpen"
                                             << ""
                                             << "<b>bold</b>.zdx"
                                             << "";
    QTest::newRow("server's phone book") << "SSCommand2"
                                         << "frmOpen"
                                         << ""
                                         << "postgresql://h/db?phonebook=x"
                                         << "postgresql://h/db?phonebook=x";
    QTest::newRow("server's phone book, its password left out")
        << "smuOpen"
        << "frmOpen"
        << "old.zdx"
        << "postgres://u:pw@h/db?password=pw&phonebook=x"
        << "postgres://u@h/db?phonebook=x";
}

void TestMainMenu::fileCommandsShowCurrentFile() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, before);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    appState().CurrentFile = before;
    Fixture f;
    // Both fakes behave alike, so a command that opened the wrong window would still leave the
    // right name in the label. The counts further down are what tell the two apart.
    for (FakeWindow* fake : {&f.newDirectory, &f.openDirectory})
        fake->act = [&](QDialog* d) {
            // The state is written before the dialog closes, because the main window can read the
            // new name only once the dialog has returned.
            if (!written.isEmpty())
                appState().CurrentFile = written;
            if (written.isEmpty())
                d->reject();
            else
                d->accept();
        };

    if (command == "SSCommand2")
        QTest::mouseClick(f.find<QAbstractButton>(command), Qt::LeftButton);
    else
        f.choose(command);

    // Guards the table itself: without it a misspelt window name would silently be taken to mean
    // the open window.
    QVERIFY2(window == f.newDirectory.name || window == f.openDirectory.name, qPrintable(window));
    FakeWindow& expected = window == f.newDirectory.name ? f.newDirectory : f.openDirectory;
    FakeWindow& other = window == f.newDirectory.name ? f.openDirectory : f.newDirectory;
    QTRY_COMPARE(expected.shown, 1);
    QCOMPARE(other.shown, 0);
    QCOMPARE(expected.parent, &f.window);
    // An explicit `shown` wins. Otherwise the label keeps `before` when nothing was written and
    // takes `written` when something was: "New, cancelled" expects old.zdx and "New, created"
    // expects new.zdx. The row with a password expects the address without either copy of it.
    QCOMPARE(f.label3(), !shown.isEmpty() ? shown : written.isEmpty() ? before : written);
    if (!shown.isEmpty())
        QCOMPARE(shownText(f.find<QLabel>("Label3")->toolTip()), shown);
    QVERIFY(f.window.isVisible());
}

// A name too long for its line shows its start and its end around an ellipsis, never a cut
// middle part; the tooltip holds the whole path.
void TestMainMenu::longFileNameKeepsItsStartAndEnd() {
    // Without spaces there is no place to wrap, so the line can only be shortened or cut.
    const QString name = QStringLiteral("averyverylongfilenamewithoutanyspaces_1234567890.zdx");
    Fixture f;
    f.openDirectory.act = [&](QDialog* d) {
        appState().CurrentFile = name;
        appState().CurrentPath = QStringLiteral("/home/ann/books");
        d->accept();
    };
    QTest::mouseClick(f.find<QAbstractButton>("SSCommand2"), Qt::LeftButton);
    QTRY_COMPARE(f.openDirectory.shown, 1);
    auto* line = f.find<QLabel>("Label3");
    // Only the two ends and the ellipsis are checked, since how many characters fit depends on the
    // font of the machine. The width comparison below uses the label's own font and proves that
    // nothing runs past its edge.
    QVERIFY2(line->text().startsWith(QStringLiteral("avery")), qPrintable(line->text()));
    QVERIFY(line->text().endsWith(QStringLiteral(".zdx")));
    QVERIFY(line->text().contains(QChar(0x2026)));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
    QCOMPARE(shownText(line->toolTip()),
             QDir::toNativeSeparators(QStringLiteral("/home/ann/books/") + name));
}

// A server book's tooltip says where, as whom and how safely it is reached, as text; it is
// read once for the name made current, and a server out of reach leaves the name itself.
void TestMainMenu::serverBookToolTipSaysHowItIsReached() {
    const QString book = QStringLiteral("postgresql://db.example.org/office?phonebook=sales");
    Fixture f;
    // The tags in the host name must come back as plain characters, which proves that the tooltip
    // does not treat them as markup. The cipher is filled in too, yet the expected text names only
    // the protocol.
    f.serverConnection = engine::ServerConnection{.host = "<b>db</b>.example.org",
                                                  .port = 5432,
                                                  .database = "office",
                                                  .phonebook = "sales",
                                                  .user = "ann",
                                                  .encrypted = true,
                                                  .protocol = "TLSv1.3",
                                                  .cipher = "TLS_AES_256_GCM_SHA384",
                                                  .certificateVerified = true};
    // Captured by reference, so changing it later changes the name that the next open() makes
    // current.
    QString made = book;
    f.openDirectory.act = [&](QDialog* d) {
        appState().CurrentFile = made;
        d->accept();
    };
    // The fake's count keeps growing through the test, so each call waits for one more than it
    // found. The count is taken before the click for that reason.
    const auto open = [&] {
        const int before = f.openDirectory.shown;
        QTest::mouseClick(f.find<QAbstractButton>("SSCommand2"), Qt::LeftButton);
        QTRY_COMPARE(f.openDirectory.shown, before + 1);
    };
    const auto toolTip = [&] { return shownText(f.find<QLabel>("Label3")->toolTip()); };
    open();
    QCOMPARE(toolTip(), QStringLiteral("Phone book sales in the database office\n"
                                       "Server: <b>db</b>.example.org, port 5432\n"
                                       "User: ann\n"
                                       "Encrypted (TLSv1.3), certificate verified"));
    // Opens the same name a second time. The list of questions still holds one entry, so the
    // connection was not read again.
    open();
    QCOMPARE(f.connectionsRead, QStringList{book});

    // A new name is asked about, this time with no answer. The tooltip then falls back to the name
    // as it stands, and the question is still recorded.
    made = QStringLiteral("service=office");
    f.serverConnection.reset();
    open();
    QCOMPARE(toolTip(), made);
    QCOMPARE(f.connectionsRead, (QStringList{book, made}));
}

// Browse, Import and Export all need a current phone book and say so alike.
void TestMainMenu::refusedWithoutPhoneBook_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("search button") << "SSCommand1";
    QTest::newRow("Import...") << "smuImport";
    QTest::newRow("Export...") << "smuExport";
    QTest::newRow("Copy Phone Book...") << "smuCopy";
}

void TestMainMenu::refusedWithoutPhoneBook() {
    QFETCH(QString, command);
    // Declared before the fixture, so it is still there while the window is being destroyed.
    ScriptedMessages messages;
    Fixture f;
    if (command.startsWith("smu"))
        f.choose(command);
    else
        QTest::mouseClick(f.find<QAbstractButton>(command), Qt::LeftButton);
    QTRY_COMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().text,
             QStringLiteral("You must open a Telephone Directory First"));
    QCOMPARE(messages.shown().first().style, 64);
    // The counts cannot be negative, so a sum of zero means that none of the four windows was
    // opened.
    QCOMPARE(f.browse.shown + f.importEntries.shown + f.exportEntries.shown + f.copyBook.shown, 0);
    QVERIFY(f.window.isVisible());
}

void TestMainMenu::workOnCurrentPhoneBook_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Import...") << "smuImport";
    QTest::newRow("Export...") << "smuExport";
    QTest::newRow("Copy Phone Book...") << "smuCopy";
}

void TestMainMenu::workOnCurrentPhoneBook() {
    QFETCH(QString, command);
    // Set before the window is built, so a current book is there from the start. No such file is
    // created: the commands go to fakes, and the name alone has to satisfy them.
    appState().CurrentFile = QStringLiteral("book.zdx");
    ScriptedMessages messages;
    Fixture f;
    f.choose(command);
    FakeWindow& chosen = command == "smuImport"   ? f.importEntries
                         : command == "smuExport" ? f.exportEntries
                                                  : f.copyBook;
    QTRY_COMPARE(chosen.shown, 1);
    // Together with the check above, a sum of one means that the other two windows stayed closed.
    QCOMPARE(f.importEntries.shown + f.exportEntries.shown + f.copyBook.shown, 1);
    QCOMPARE(chosen.parent, &f.window);
    QVERIFY(messages.shown().isEmpty());
}

void TestMainMenu::listRefusedWithoutPhoneBook() {
    ScriptedMessages messages;
    Fixture f;
    QTest::keyClick(&f.window, Qt::Key_L, Qt::ControlModifier);
    // The whole list of texts is compared, so a second message would fail as well. There is no
    // retry: the message must have come by the time the key click returns.
    QCOMPARE(messages.texts(), QStringList{"You must open a Telephone Directory First"});
    QVERIFY(!f.window.findChild<frmList*>());
}

// Ctrl+L shows one list at a time; the browser opened from it starts on its entry, takes all
// input while it is open, and the list shows its changes once it has closed.
void TestMainMenu::listOpensOnceAndFollowsTheBrowser() {
    ListedBook book;
    Fixture f;
    QTest::keyClick(&f.window, Qt::Key_L, Qt::ControlModifier);
    // The second key finds the list open and must reuse it. It is sent to the main window
    // explicitly, because the list may be the active window by then.
    QTest::keyClick(&f.window, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(f.window.findChildren<frmList*>().size(), 1);
    frmList* list = f.window.findChild<frmList*>();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model().rowCount(), 2);
    // Brown was written to the book first but is expected second, after Adams.
    QCOMPARE(list->model().entryAt(1)->lastName, "Brown");

    // Kept before the browser runs, since the list reads its entries again afterwards.
    const QByteArray brown = list->model().entryAt(1)->bookmark;
    f.browse.act = [&](QDialog* browser) {
        QCOMPARE(QApplication::activeModalWidget(), browser);
        // Zorba sorts after Adams just as Brown did, so the changed entry stays in row 1 and can
        // be checked there.
        book.rename("Brown", "Zorba");
        browser->accept();
    };
    // The signal is handled directly and returns only after the fake browser has closed, so the
    // checks below need no waiting.
    emit list->openInBrowser(brown);
    QCOMPARE(f.browse.shown, 1);
    QCOMPARE(f.browsedFrom, brown);
    QVERIFY(f.window.isVisible());
    QCOMPARE(list->model().entryAt(1)->lastName, "Zorba");
    // The current entry is Adams in row 0, although the browser was asked to start on Brown.
    QCOMPARE(list->currentBookmark(), list->model().entryAt(0)->bookmark);
    list->close();
}

void TestMainMenu::listLetsGoOfTheBookForTheFileDialogs() {
    ListedBook book;
    Fixture f;
    QTest::keyClick(&f.window, Qt::Key_L, Qt::ControlModifier);
    frmList* list = f.window.findChild<frmList*>();
    // No row count can be -1, so if the dialog's action never ran, the comparison with 0 below
    // would fail rather than pass by chance.
    int rowsWhileChoosing = -1;
    f.openDirectory.act = [&](QDialog* dialog) {
        rowsWhileChoosing = list->model().rowCount();
        dialog->accept();
    };
    f.choose("smuOpen");
    QTRY_COMPARE(f.openDirectory.shown, 1);
    // The list is empty while the file dialog is up and has its two entries back once the dialog
    // has closed, since the same book is still current.
    QCOMPARE(rowsWhileChoosing, 0);
    QCOMPARE(list->model().rowCount(), 2);
    list->close();
}

void TestMainMenu::browseHidesWindowUntilBrowserCloses_data() {
    QTest::addColumn<WindowAct>("close");
    QTest::addColumn<bool>("fails"); // the browser's last step throws after it has closed
    // WindowAct takes a plain widget. The cast holds because FakeWindow hands over a QDialog.
    const WindowAct accept = [](QWidget* d) { static_cast<QDialog*>(d)->accept(); };
    QTest::newRow("accepted") << accept << false;
    QTest::newRow("rejected") << WindowAct([](QWidget* d) { static_cast<QDialog*>(d)->reject(); })
                              << false;
    QTest::newRow("Escape") << closingBy(CloseBy::Escape, {}) << false;
    QTest::newRow("close box") << closingBy(CloseBy::CloseBox, {}) << false;
    QTest::newRow("failure") << closingBy(CloseBy::CloseBox, {}) << true;
}

void TestMainMenu::browseHidesWindowUntilBrowserCloses() {
    QFETCH(WindowAct, close);
    QFETCH(bool, fails);
    ScriptedMessages messages;
    appState().CurrentFile = "created-only.zdx"; // the file itself is not looked at here
    Fixture f;
    // The main window is hidden while the browser closes, so for a moment no window may be left on
    // screen. By default Qt ends the program on this signal, so it must not be sent here.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    f.browse.failsAfterClosing = fails;
    f.browse.act = [&](QDialog* d) { close(d); };

    QTest::mouseClick(f.find<QAbstractButton>("SSCommand1"), Qt::LeftButton);
    QTRY_COMPARE(f.browse.shown, 1);
    // Read from the moment of opening: the main window has to be hidden before the browser
    // appears, not after.
    QVERIFY(!f.browse.parentVisible);
    // Holds for the failure row too: an exception out of the browser must still bring the main
    // window back, or the user would be left with a running program and no window.
    QTRY_VERIFY(f.window.isVisible());
    QCOMPARE(lastClosed.size(), 0);
    // The failure row expects exactly the text of the exception as a message; the others expect
    // none.
    QCOMPARE(messages.texts(),
             fails ? QStringList{"the phone book could not be read"} : QStringList{});
}

void TestMainMenu::rightButtonOnSurfaceOpensAbout_data() {
    QTest::addColumn<QString>("target"); // the window's surface, or a control on it
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<bool>("opens");
    const Qt::KeyboardModifiers none;
    const QString surface = "centralwidget";
    QTest::newRow("surface, right") << surface << Qt::RightButton << none << true;
    // Modifier keys held during the click make no difference to the right button.
    QTest::newRow("surface, right, Shift+Ctrl+Alt")
        << surface << Qt::RightButton << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)
        << true;
    QTest::newRow("surface, left") << surface << Qt::LeftButton << none << false;
    QTest::newRow("surface, middle") << surface << Qt::MiddleButton << none << false;
    // A right click on a label, button or the menu bar must not pass through to the surface behind
    // it and open the box.
    for (const char* control : {"Label1", "Label3", "Label5", "Label2", "Label4", "SSCommand2",
                                "SSCommand1", "SSCommand3", "menubar"})
        QTest::newRow(qPrintable(QString(control) + ", right"))
            << QString::fromLatin1(control) << Qt::RightButton << none << false;
}

void TestMainMenu::rightButtonOnSurfaceOpensAbout() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(bool, opens);
    Fixture f;
    f.find<QLabel>("Label3")->setText("phones.zdx"); // a label with text, as in use
    QWidget* at = f.find<QWidget>(target);
    // An empty spot of the surface; the controls and the menu bar at their middle, or
    // right of the menu bar's entries.
    const QPoint where = target == "centralwidget" ? QPoint(20, 200)
                         : target == "menubar"     ? QPoint(at->width() - 10, at->height() / 2)
                                                   : at->rect().center();
    // Has to exist before the click, because the box may hold the mouse call until something
    // closes it.
    AboutCloser about;
    QTest::mousePress(at, button, keys, where);
    QTest::mouseRelease(at, button, keys, where);
    // Compared without a retry, so the box must have opened and closed within the press or the
    // release.
    QCOMPARE(about.opened, opens ? 1 : 0);
}

void TestMainMenu::aboutFromMenuBar() {
    Fixture f;
    AboutCloser about;
    QTest::keyClick(&f.window, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(about.opened, 1);

    QAction* entry = f.find<QAction>("mnuAbout");
    QMenuBar* bar = f.window.menuBar();
    QVERIFY(!entry->menu()); // a command on the bar itself
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    // The counter runs on from the first box, so 2 means one more was opened by the click.
    QTRY_COMPARE(about.opened, 2);
    QVERIFY(f.window.isVisible());
}

void TestMainMenu::fileMenuByAltF() {
    Fixture f;
    QTest::keyClick(&f.window, Qt::Key_F, Qt::AltModifier);
    auto* menu = f.find<QMenu>("mnuFile");
    QTRY_VERIFY(menu->isVisible());
    QStringList entries;
    QStringList shortcuts;
    for (const QAction* action : menu->actions()) {
        // Separators are written as a dash, so their places are checked along with the entries. No
        // recent books are stored at this point, which is why a single separator stands before
        // Exit.
        entries.append(action->isSeparator() ? "-" : action->text());
        shortcuts.append(action->shortcut().toString());
    }
    // The specified entries keep their order and have no shortcut; the list, import, export
    // and copy sit between them.
    QCOMPARE(entries, (QStringList{"New Directory", "Open Directory", "List of Entries...",
                                   "Import...", "Export...", "Copy Phone Book...", "-", "Exit"}));
    QCOMPARE(shortcuts, (QStringList{"", "", "Ctrl+L", "", "", "", "", ""}));
    QTest::keyClick(menu, Qt::Key_Escape);
    // The menu may take a moment to go, hence the retry. Escape is sent to the menu and not to the
    // window.
    QTRY_VERIFY(!menu->isVisible());
}

void TestMainMenu::programEnds_data() {
    QTest::addColumn<EndProgram>("end");
    // The lambdas are wrapped explicitly because the value streamed into a column must have
    // exactly the type the column was declared with.
    QTest::newRow("Exit button") << EndProgram([](Fixture& f) {
        QTest::mouseClick(f.find<QAbstractButton>("SSCommand3"), Qt::LeftButton);
    });
    QTest::newRow("Exit menu entry") << EndProgram([](Fixture& f) { f.choose("smuExit"); });
    QTest::newRow("close box") << EndProgram(
        [](Fixture& f) { closeWithoutOk(&f.window, CloseBy::CloseBox, {}); });
}

// Each way runs the application's own event loop and sees it end, without a question.
void TestMainMenu::programEnds() {
    QFETCH(EndProgram, end);
    ScriptedMessages messages;
    Fixture f;
    // Counts the ends of the event loop: one is expected, so the way of ending must not set off a
    // second.
    QSignalSpy ending(qApp, &QCoreApplication::aboutToQuit);
    // Queued, because a request to quit made before exec() has started would have no effect and
    // the loop would then run on.
    QTimer::singleShot(0, &f.window, [&] { end(f); });
    QTimer deadline; // the program did not end
    deadline.setSingleShot(true);
    // Ends the loop with 1, so a program that does not end by itself fails the comparison with 0
    // after five seconds instead of hanging the run.
    connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    deadline.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(ending.size(), 1);
    QVERIFY(messages.shown().isEmpty());
}

// Exit keeps its button, menu entry and close box; a stray Escape, wherever the focus is,
// ends nothing.
void TestMainMenu::escapeLeavesTheProgramRunning() {
    ScriptedMessages messages;
    Fixture f;
    QSignalSpy ending(qApp, &QCoreApplication::aboutToQuit);
    // Each button is tried in turn, since a focused control gets the key first and could handle it
    // in its own way.
    for (const char* focus : {"SSCommand2", "SSCommand1", "SSCommand3"}) {
        f.find<QWidget>(focus)->setFocus();
        closeWithoutOk(&f.window, CloseBy::Escape, {});
        // Lets a close that was only queued take place before visibility is checked.
        QCoreApplication::processEvents();
        QVERIFY2(f.window.isVisible(), focus);
    }
    QCOMPARE(ending.size(), 0);
    QVERIFY(messages.shown().isEmpty());
}

// A file handed over by a later start opens at once over this window; while a dialog is open,
// the dialog says so, and the file opens once the user is back here.
void TestMainMenu::handedFileOpensNowOrOnReturn() {
    ScriptedMessages messages;
    Fixture f;
    // No dialog is open, so the file reaches the opening handler within this call and no message
    // is shown.
    f.window.openHandedFile("/books/a.zdx");
    QCOMPARE(f.opened, QStringList{"/books/a.zdx"});
    QCOMPARE(f.openedOver, &f.window);
    QVERIFY(messages.shown().isEmpty());

    f.openDirectory.act = [&](QDialog* dialog) {
        f.window.openHandedFile("/books/b.zdx");
        // Still only the first file: the second is held back as long as this dialog is open.
        QCOMPARE(f.opened.size(), 1);
        QCOMPARE(messages.texts(),
                 QStringList{"/books/b.zdx will be opened when you return to the main window."});
        dialog->reject();
    };
    f.choose("smuOpen");
    QTRY_COMPARE(f.openDirectory.shown, 1);
    // Coming back to the window is what releases the file that was held. Activation arrives
    // through the event loop, so the result is awaited.
    f.window.activateWindow();
    QTRY_COMPARE(f.opened, (QStringList{"/books/a.zdx", "/books/b.zdx"}));
    // Still the one message from the dialog; opening the held file adds none.
    QCOMPARE(messages.shown().size(), 1);
}

// The last books, newest first and each once, between the menu's own entries; a file that is
// gone is left out, a server's phone book never is; choosing one opens it.
void TestMainMenu::recentBooksInTheFileMenu() {
    // Runs on every way out, a failed check included. The names would otherwise stay in the
    // settings and appear in the menu of other tests, such as fileMenuByAltF. It is declared
    // first, so it runs after the window is gone.
    const auto forget = qScopeGuard([] {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "zelbo-directory",
                  "zelbo-directory")
            .remove("RecentPhoneBooks");
    });
    QTemporaryDir dir;
    // a.zdx is remembered twice. The second time moves it to the front instead of adding it again,
    // so with the server added the order is server, a, b&c, gone.
    for (const char* name : {"gone.zdx", "a.zdx", "b&c.zdx", "a.zdx"}) {
        // The files are really created, because the menu leaves out those that do not exist. The
        // temporary QFile closes at the end of the statement.
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        RecentBooks::remember(dir.filePath(name));
    }
    const QString server = "postgresql://h/db?phonebook=x";
    RecentBooks::remember(server);
    // Deleted only after it was remembered, so the name is in the stored list and the menu has to
    // notice that the file is gone.
    QFile::remove(dir.filePath("gone.zdx"));
    ScriptedMessages messages;
    Fixture f;
    QTest::keyClick(&f.window, Qt::Key_F, Qt::AltModifier);
    auto* menu = f.find<QMenu>("mnuFile");
    QTRY_VERIFY(menu->isVisible());
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->isSeparator() ? "-" : action->text());
    // The single & marks the digit as the access key, while the one in b&c is doubled so that it
    // is shown as a character. The digits count the entries listed, so the vanished file leaves no
    // gap.
    QCOMPARE(entries, (QStringList{"New Directory", "Open Directory", "List of Entries...",
                                   "Import...", "Export...", "Copy Phone Book...", "-",
                                   "&1 " + server, "&2 " + dir.filePath("a.zdx"),
                                   "&3 " + dir.filePath("b&&c.zdx"), "-", "Exit"}));
    // Six commands and a separator take places 0 to 6, so 7 is the server and 9 is b&c.zdx. The
    // opening handler is a recorder, so the first choice does not reorder the menu before the
    // second. The file must arrive with its single &, not as the menu text has it.
    menu->actions().at(9)->trigger();
    menu->actions().at(7)->trigger();
    QCOMPARE(f.opened, (QStringList{dir.filePath("b&c.zdx"), server}));
    menu->close();
}

void TestMainMenu::droppedFiles_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("bookOpen");
    QTest::addColumn<bool>("onList");
    QTest::addColumn<QString>("outcome"); // "opened", "imported", "refused" or a message
    const QString open = "opened";
    const QString import = "imported";
    const QString refused = "refused";
    QTest::newRow("phone book") << QStringList{"/b/a.zdx"} << false << false << open;
    QTest::newRow("phone book, capitals") << QStringList{"/b/A.ZDX"} << true << false << open;
    QTest::newRow("vCard") << QStringList{"/b/c.vcf"} << true << false << import;
    QTest::newRow("CSV on the list") << QStringList{"/b/c.csv"} << true << true << import;
    QTest::newRow("vCard on the list") << QStringList{"/b/c.vcf"} << true << true << import;
    // The drop itself is accepted here and the message follows when the work is done, unlike the
    // refused rows, where dragging in is already turned down.
    QTest::newRow("contacts, no book open")
        << QStringList{"/b/c.vcf"} << false << false << "You must open a Telephone Directory First";
    QTest::newRow("phone book on the list") << QStringList{"/b/a.zdx"} << true << true << refused;
    QTest::newRow("other file") << QStringList{"/b/notes.txt"} << true << false << refused;
    // Each of the two would be taken by itself; together they are refused.
    QTest::newRow("two files") << QStringList{"/b/a.zdx", "/b/c.vcf"} << true << false << refused;
}

// A drop is taken at once and its work done after, as the program it came from waits.
void TestMainMenu::droppedFiles() {
    QFETCH(QStringList, files);
    QFETCH(bool, bookOpen);
    QFETCH(bool, onList);
    QFETCH(QString, outcome);
    ScriptedMessages messages;
    // Filled only for rows that want a current book; otherwise init() has left none. It stands
    // before the fixture, so the window is destroyed before the book's directory.
    std::optional<ListedBook> book;
    if (bookOpen)
        book.emplace();
    Fixture f;
    // The list opens only with a current book, so a row with onList needs bookOpen as well. The
    // check on target would catch a row without it.
    if (onList)
        QTest::keyClick(&f.window, Qt::Key_L, Qt::ControlModifier);
    QWidget* target = onList ? static_cast<QWidget*>(f.window.findChild<frmList*>()) : &f.window;
    QVERIFY(target);
    // The events keep only a pointer to this data, so it has to live until both have been sent.
    // The paths need not exist.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(file));
    data.setUrls(urls);
    // Sent straight to the widget, with no real drag behind it. As in a real one, the drop follows
    // only if the entering was accepted.
    QDragEnterEvent entering(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &entering);
    QCOMPARE(entering.isAccepted(), outcome != "refused");
    if (entering.isAccepted()) {
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(f.opened.isEmpty() && f.imported.isEmpty()); // not yet
    }
    // Empty for the refused rows and for the one with a message, where neither handler may be
    // called.
    const QStringList expected =
        outcome == "opened" || outcome == "imported" ? files : QStringList();
    // The retries here and below run the event loop, which is what lets the postponed work happen.
    // An outcome that begins with "You" is itself the text of the message expected.
    QTRY_COMPARE(messages.texts(),
                 outcome.startsWith("You") ? QStringList{outcome} : QStringList());
    QTRY_COMPARE(outcome == "imported" ? f.imported : f.opened, expected);
    // The file is opened or imported over the window it was dropped on, the list or the main
    // window.
    if (!expected.isEmpty())
        QCOMPARE(f.openedOver, target);
    if (onList)
        target->close();
}

// Written out instead of using a QTest macro, because the settings path must be in place before
// the application object exists and that object has to be the program's own Application class.
int main(int argc, char** argv) {
    // Declared before the application, so the directory is removed only after the application is
    // gone. It starts empty, so no recent books or columns come from the user's own settings.
    QTemporaryDir settings; // where the list keeps its columns
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    Application app(argc, argv); // a failure inside a window ends in a message, as in use
    TestMainMenu test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_mainmenu.moc"
