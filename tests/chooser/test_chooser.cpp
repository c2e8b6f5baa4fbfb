// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The file chooser in both variants, driven through its real widgets.
#include "fakevolumes.h"
#include "gestures.h"
#include "modal.h"
#include "scriptedmessages.h"
#include "windowclosing.h"

#include "chooser/frmNew.h"
#include "chooser/frmOpen.h"
#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "phonebook/steps.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Text of the first filter entry. The tests look for it as the box's text and also type it in as a
// pattern, where it matches none of the site's files.
const QString phoneBookFilter = QStringLiteral("Zelbo Phone Book (*.zdx)");
// RetryCancel + Stop + SecondDefault: 5 + 16 + 256 = 277. The flag makes the second button,
// Cancel, the default one.
constexpr int driveFailureStyle = 277;

// The two variants of the chooser: create (frmNew) and open (frmOpen).
enum class Variant { New, Open };

// Returns the chooser as a plain QDialog, so the tests reach its controls by object name and the
// same steps can run on both variants.
std::unique_ptr<QDialog> makeChooser(Variant variant) {
    if (variant == Variant::New)
        return std::make_unique<frmNew>();
    return std::make_unique<frmOpen>();
}

// Serves as the name whenModal waits for as well as the label of the data rows.
QString formName(Variant variant) {
    return variant == Variant::New ? QStringLiteral("frmNew") : QStringLiteral("frmOpen");
}

// The accepting button has another object name in each variant, while Command2 is the cancelling
// button in both.
QString okButtonOf(Variant variant) {
    return variant == Variant::New ? QStringLiteral("Command1") : QStringLiteral("cmdOK");
}

QString currentDirectory() {
    return QDir::currentPath();
}

} // namespace

// Lets the enum travel through the meta-type system, which carries the values of the data columns.
// The macro specialises a template, so it has to stand at global scope, after the unnamed
// namespace has closed.
Q_DECLARE_METATYPE(Variant)

// Three volumes in a temporary directory: "Sys" holding books/ (two phone-book names, a text
// file, the phone book book.zdx and the subdirectory sub/), "Data" holding x.zdx, and "Gone",
// whose root does not exist until a test makes it. The process starts in Sys/books.
class Site {
public:
    // Builds the files first, then makes books/ the current directory, then creates the phone book
    // there. The chooser takes its starting place from the process's current directory, so a Site
    // has to exist before a chooser is shown.
    Site()
        : volumes({{temp.filePath("sys"), "Sys"},
                   {temp.filePath("data"), "Data"},
                   {temp.filePath("gone"), "Gone"}}) {
        QDir root(temp.path());
        root.mkpath("sys/books/sub");
        root.mkpath("data");
        for (const char* name :
             {"sys/books/a.zdx", "sys/books/notes.txt", "sys/books/sub/s.zdx", "data/x.zdx"})
            touch(root.filePath(name));
        QDir::setCurrent(books());
        // Creating the book in a fresh directory should ask nothing. If it does, the warning in
        // the test log tells why the site is not as expected.
        const auto refuse = [](const QString& text, int) {
            qWarning("unexpected message: %s", qPrintable(text));
            return MsgResult::Ok;
        };
        // The creation step writes the book it made into the state it is handed. A throwaway one
        // keeps that apart from the state the tests look at.
        AppState scratch;
        phonebook::createPhoneBook("book.zdx", books(), scratch, refuse);
        // Marker values: a test that finds kept.zdx and /kept afterwards knows that the chooser
        // did not touch the state. No such file or directory is needed.
        appState() = AppState{"kept.zdx", "/kept", "", "", ""};
    }

    QString books() const { return temp.filePath("sys/books"); }
    // Relative to the temporary root and not to books/, so "sys/books/sub" is the subdirectory and
    // "data" the root of the second volume.
    QString path(const QString& relative) const { return temp.filePath(relative); }
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. An existing file would be emptied, so this is for new names only.
    static void touch(const QString& path) { QFile(path).open(QIODevice::WriteOnly); }

    // Must stay declared before volumes: members are initialised in the order of declaration, and
    // the initialiser of volumes asks temp for its paths. Destruction runs the other way, so the
    // directory is removed last.
    QTemporaryDir temp;
    FakeVolumes volumes;
    ScriptedMessages messages;
};

class TestChooser : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void spokenNamesSayThePurpose_data();
    void spokenNamesSayThePurpose();
    void focusOrder_data();
    void focusOrder();
    void filterChoiceAgainstTypedPattern();
    void pickAndDoubleClick_data();
    void pickAndDoubleClick();
    void keyboardWithoutMouse();
    void okStepGetsNameAndDirectory_data();
    void okStepGetsNameAndDirectory();
    void currentDirectoryFollowsLists();
    void nextShowingStartsWhereLastLeft_data();
    void nextShowingStartsWhereLastLeft();
    void driveFailure_data();
    void driveFailure();
    void driveFailureWhenShownDriveFailsToo();
    void removedDirectoryIsToldAndLeftBehind();
    void removedCurrentDirectoryAtOpening();
    void unreadableCurrentDirectoryGivesWayToItsNearestParent();
    void typedNameKeepsTheExtension();
    void okWhoseDirectoryWentKeepsTheDialogOpen();
    void cancelLeavesStateAlone_data();
    void cancelLeavesStateAlone();
    void openVariantSetsDirectoryFromListsOnClose_data();
    void openVariantSetsDirectoryFromListsOnClose();
    void serverNameGoesAsTyped_data();
    void serverNameGoesAsTyped();
    void serverBookOpenedLeavesTheDirectoryAlone();

private:
    // Shows a fresh chooser, not modally, and waits until it takes input.
    QDialog* show(Variant variant);
    // Both the object name and the type must match. A miss ends the whole run, so callers use the
    // pointer without a check.
    template <class T> T* control(const char* name) const {
        T* found = m_dialog->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Declared before m_dialog so that the dialog, whose lists show the site's directories, is
    // destroyed first.
    std::unique_ptr<Site> m_site;
    std::unique_ptr<QDialog> m_dialog;
};

// A new site for every row also resets the process-wide current directory and application state,
// which the row before may have changed.
void TestChooser::init() {
    m_site = std::make_unique<Site>();
}

// The dialog goes before the site it shows. The check then fails if a modal window is still up,
// which would take the input meant for the next test; other leftover windows are tolerated.
void TestChooser::cleanup() {
    m_dialog.reset();
    m_site.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
}

// Keyboard focus settles only once the window is active, so the wait comes before any key is sent.
// On a second call the new chooser is built while the old one still exists, since the assignment
// deletes the old one afterwards.
QDialog* TestChooser::show(Variant variant) {
    m_dialog = makeChooser(variant);
    m_dialog->show();
    if (!QTest::qWaitForWindowActive(m_dialog.get()))
        qFatal("the chooser never became active");
    return m_dialog.get();
}

void TestChooser::opening_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("create") << Variant::New << "Create New Telephone Directory"
                            << QRect(133, 215, 522, 253) << ".zdx" << 255;
    // The expected limit is read from a fresh QLineEdit: the open variant is to keep Qt's default,
    // where the create variant limits the name to 255 characters.
    QTest::newRow("open") << Variant::Open << "Open Telephone Directory"
                          << QRect(133, 213, 522, 255) << "" << QLineEdit().maxLength();
}

void TestChooser::opening() {
    QFETCH(Variant, variant);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, nameText);
    QFETCH(int, maxLength);
    QDialog* dialog = show(variant);

    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->pos(), geometry.topLeft());
    QCOMPARE(dialog->size(), geometry.size());
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(
        !(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(192, 192, 192));
    for (const char* white : {"Combo1", "Drive1", "Dir1", "File1"})
        QCOMPARE(control<QWidget>(white)->palette().color(QPalette::Base), QColor(Qt::white));

    auto* name = control<QLineEdit>("Text1");
    // Focus may arrive a little after the window shows, so this polls instead of comparing once.
    QTRY_COMPARE(dialog->focusWidget(), name);
    QCOMPARE(name->text(), nameText);
    QCOMPARE(name->maxLength(), maxLength);
    QVERIFY(control<QPushButton>(okButtonOf(variant).toLatin1())->isDefault());

    auto* filter = control<QComboBox>("Combo1");
    QCOMPARE(filter->currentText(), phoneBookFilter);
    QCOMPARE(filter->itemText(1), QString("All Files (*.*)"));
    QCOMPARE(filter->itemData(0).toInt(), 0);
    QCOMPARE(filter->itemData(1).toInt(), 1);
    QCOMPARE(control<DriveList>("Drive1")->currentText(), QString("Sys"));
    QCOMPARE(control<DirList>("Dir1")->path(), m_site->books());
    // notes.txt is missing because the first filter entry stands for *.zdx, and sub is missing
    // because the file list shows no directories.
    QCOMPARE(names(control<FileList>("File1")), (QStringList{"a.zdx", "book.zdx"}));
    QVERIFY(m_site->messages.shown().isEmpty());
}

void TestChooser::focusOrder_data() {
    QTest::addColumn<Variant>("variant");
    QTest::newRow("create") << Variant::New;
    QTest::newRow("open") << Variant::Open;
}

// Walks the dialog with Tab alone. The expected order has seven stops and names the first again at
// its end, which proves that the walk wraps round.
void TestChooser::focusOrder() {
    QFETCH(Variant, variant);
    QDialog* dialog = show(variant);
    const QStringList order{
        "Text1", okButtonOf(variant), "Command2", "Drive1", "Dir1", "File1", "Combo1", "Text1"};
    QTRY_VERIFY(dialog->focusWidget());
    QStringList visited;
    for (int step = 0; step < order.size(); ++step) {
        // Read before Tab is pressed, so the first entry recorded is the control that has the
        // focus on opening. The Tab after the eighth entry moves on, but its target is not looked
        // at.
        QWidget* focus = dialog->focusWidget();
        // The editable filter box gives its focus to the text part inside it.
        visited.append(focus->objectName().isEmpty() ? focus->parentWidget()->objectName()
                                                     : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
}

// The same box takes a choice and typed text, and the two must give different patterns. The steps
// build on each other: each starts from the pattern the one before left.
void TestChooser::filterChoiceAgainstTypedPattern() {
    show(Variant::Open);
    auto* filter = control<QComboBox>("Combo1");
    auto* files = control<FileList>("File1");
    QLineEdit* typed = filter->lineEdit();
    typed->setFocus();
    typed->selectAll();

    // The list follows every keystroke.
    const QList<QPair<QChar, QStringList>> keystrokes{{'*', {"a.zdx", "book.zdx", "notes.txt"}},
                                                      {'.', {}},
                                                      {'t', {}},
                                                      {'x', {}},
                                                      {'t', {"notes.txt"}}};
    // The pattern grows from "*" through "*.", "*.t" and "*.tx" to "*.txt". The three between
    // match no file as a whole name, so the list is empty until the last key brings notes.txt
    // back.
    for (const auto& [key, listed] : keystrokes) {
        QTest::keyClick(typed, key.toLatin1());
        QCOMPARE(files->pattern(), typed->text());
        QCOMPARE(names(files), listed);
    }

    // A choice from the list sets the pattern it stands for, not the item's text.
    QTest::keyClick(typed, Qt::Key_Down);
    // Typing did not move the box from its first entry, so one Down reaches the second.
    QCOMPARE(filter->currentText(), QString("All Files (*.*)"));
    QCOMPARE(files->pattern(), QString("*.*"));
    QCOMPARE(names(files), (QStringList{"a.zdx", "book.zdx", "notes.txt"}));
    filter->showPopup();
    QListView* popup = qobject_cast<QListView*>(filter->view());
    QTRY_VERIFY(popup->isVisible());
    const QRect first = popup->visualRect(popup->model()->index(0, 0));
    // A list view takes mouse input on its viewport, and visualRect gives the row's place in the
    // viewport's coordinates.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE(files->pattern(), QString("*.zdx"));
    QCOMPARE(filter->currentText(), phoneBookFilter);
    QCOMPARE(names(files), (QStringList{"a.zdx", "book.zdx"}));

    // Typed, even the description itself is a pattern, taken unchanged.
    typed->setFocus();
    typed->selectAll();
    QTest::keyClick(typed, Qt::Key_Backspace);
    QTest::keyClicks(typed, phoneBookFilter);
    // As a pattern the description would only fit names that start with "Zelbo Phone Book (" and
    // end with ")", so no file is listed.
    QCOMPARE(files->pattern(), phoneBookFilter);
    QCOMPARE(names(files), QStringList());
    QVERIFY(m_site->messages.shown().isEmpty());

    // One the list cannot use yet ("[" on its way to "[t]") marks the box, quietly: no message
    // per keystroke, the list stays as it was, and the mark goes once the pattern is usable.
    typed->selectAll();
    QTest::keyClick(typed, '*');
    QTest::keyClick(typed, '[');
    // The box now reads "*[", but the last usable pattern, "*", stays in force and all three files
    // remain listed.
    QCOMPARE(files->pattern(), QString("*"));
    QCOMPARE(names(files), (QStringList{"a.zdx", "book.zdx", "notes.txt"}));
    QVERIFY(!filter->toolTip().isEmpty());
    QTest::keyClick(typed, 't');
    QVERIFY(!filter->toolTip().isEmpty());
    QTest::keyClick(typed, ']');
    // The bracket is closed, so the pattern fits names ending in t: notes.txt does, a.zdx and
    // book.zdx do not.
    QCOMPARE(files->pattern(), QString("*[t]"));
    QCOMPARE(names(files), QStringList{"notes.txt"});
    QVERIFY(filter->toolTip().isEmpty());
    QVERIFY(m_site->messages.shown().isEmpty());
    QVERIFY(m_dialog->isVisible());
}

// The first two rows expect the same question and differ only in the answer, which the test
// derives from closes.
void TestChooser::pickAndDoubleClick_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<bool>("closes");
    QTest::newRow("create: the overwrite question, answered No")
        << Variant::New << QStringList{"Database already exists.Overwrite?"} << false;
    QTest::newRow("create: Yes makes a new phone book in its place")
        << Variant::New << QStringList{"Database already exists.Overwrite?"} << true;
    QTest::newRow("open: opens it") << Variant::Open << QStringList{} << true;
}

void TestChooser::pickAndDoubleClick() {
    QFETCH(Variant, variant);
    QFETCH(QStringList, told);
    QFETCH(bool, closes);
    // Only the row that is asked and still closes needs a Yes. It is queued before the click,
    // since the question comes up during the double click itself.
    if (closes && !told.isEmpty())
        m_site->messages.answer(MsgResult::Yes);
    show(variant);
    auto* files = control<FileList>("File1");
    auto* name = control<QLineEdit>("Text1");

    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, centreOf(files, "a.zdx"));
    QCOMPARE(name->text(), QString("a.zdx"));
    // A single click only fills the name box; the state changes when the step is accepted.
    QCOMPARE(appState().CurrentFile, QString("kept.zdx"));
    // A double click picks the name and goes on as the Ok button would, so in the create variant
    // it meets a book that already exists.
    doubleClick(files, "book.zdx");
    QCOMPARE(name->text(), QString("book.zdx"));
    QCOMPARE(m_site->messages.texts(), told);
    QCOMPARE(!m_dialog->isVisible(), closes);
    QCOMPARE(appState().CurrentFile, closes ? QString("book.zdx") : QString("kept.zdx"));
    QCOMPARE(appState().CurrentPath, closes ? m_site->books() : QString("/kept"));
}

// Space opens the highlighted folder; Down or Space picks the highlighted file, the only one
// too, on which the highlight cannot move; Enter stays the dialog's Ok.
void TestChooser::spokenNamesSayThePurpose_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("drive list") << "Drive1"
                                << "Drive";
    QTest::newRow("file-type list") << "Combo1"
                                    << "File type";
    QTest::newRow("file-type list's text box") << "Combo1/"
                                               << "File type";
}

// A list that shows one item is named by what it is for, not by the item it shows.
void TestChooser::spokenNamesSayThePurpose() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    show(Variant::Open);
    auto* combo =
        this->control<QComboBox>(qPrintable(control.chopped(control.endsWith(QLatin1Char('/')))));
    QWidget* spoken =
        control.endsWith(QLatin1Char('/')) ? static_cast<QWidget*>(combo->lineEdit()) : combo;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(spoken);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), name);
    QVERIFY(reader->text(QAccessible::Value) != name); // what it shows stays its value
}

void TestChooser::keyboardWithoutMouse() {
    show(Variant::Open);
    auto* dirs = control<DirList>("Dir1");
    auto* files = control<FileList>("File1");
    auto* name = control<QLineEdit>("Text1");
    dirs->setFocus();
    QTest::keyClick(dirs, Qt::Key_Down); // from books to its subdirectory
    QTest::keyClick(dirs, Qt::Key_Space);
    QCOMPARE(dirs->path(), m_site->path("sys/books/sub"));
    QCOMPARE(files->count(), 1);

    files->setFocus(); // highlights the only file without picking it
    QCOMPARE(name->text(), QString());
    QTest::keyClick(files, Qt::Key_Down);
    QCOMPARE(name->text(), QString("s.zdx"));
    name->clear();
    QTest::keyClick(files, Qt::Key_Space);
    QCOMPARE(name->text(), QString("s.zdx"));

    QTest::keyClick(files, Qt::Key_Return); // the open step: an empty file is no phone book
    QCOMPARE(m_site->messages.texts().size(), 1);
    QVERIFY(m_dialog->isVisible());
}

void TestChooser::okStepGetsNameAndDirectory_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QString>("typed"); // typed over the name box's text; "-": left untouched
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("currentFile");
    // The untouched box holds just the extension, and that is taken as a full name: the book made
    // is called ".zdx".
    QTest::newRow("create, name untouched") << Variant::New << "-" << true << ".zdx";
    QTest::newRow("create, bare name") << Variant::New << "new.zdx" << true << "new.zdx";
    QTest::newRow("open, empty name: nothing happens")
        << Variant::Open << "-" << false << "kept.zdx";
    QTest::newRow("open, bare name") << Variant::Open << "book.zdx" << true << "book.zdx";
    QTest::newRow("open, full path elsewhere")
        << Variant::Open << "@sys/books/book.zdx" << true << "@sys/books/book.zdx";
}

// Enter in the name box is the Ok button; a bare name lands in the directory shown, and the
// state gets the name as typed beside the directory list's path.
void TestChooser::okStepGetsNameAndDirectory() {
    QFETCH(Variant, variant);
    QFETCH(QString, typed);
    QFETCH(bool, closes);
    QFETCH(QString, currentFile);
    // A leading @ stands for the temporary root, whose path is not known when the rows are
    // written. Other texts pass unchanged.
    const auto resolved = [this](QString text) {
        return text.startsWith('@') ? m_site->path(text.mid(1)) : text;
    };
    // Shown in sub/, so that a full path to books/ really is elsewhere.
    QDir::setCurrent(m_site->path("sys/books/sub"));
    show(variant);
    auto* name = control<QLineEdit>("Text1");
    if (typed != QLatin1String("-")) {
        QDir::setCurrent(m_site->books()); // the book to open lies here
        control<DirList>("Dir1")->setPath(m_site->books());
        // Selected first so that the typed name replaces the text. Otherwise the create variant
        // would keep its ".zdx" behind it, giving new.zdx.zdx.
        name->selectAll();
        QTest::keyClicks(name, resolved(typed));
    }
    QTRY_COMPARE(m_dialog->focusWidget(), name);
    QTest::keyClick(name, Qt::Key_Return);

    QCOMPARE(m_site->messages.texts(), QStringList());
    QCOMPARE(!m_dialog->isVisible(), closes);
    QCOMPARE(appState().CurrentFile, resolved(currentFile));
    if (closes) {
        QCOMPARE(appState().CurrentPath, control<DirList>("Dir1")->path());
        // filePath returns an absolute name as it is and puts a relative one under CurrentPath, so
        // one check serves both the bare names and the full path.
        QVERIFY(QFile::exists(QDir(appState().CurrentPath).filePath(appState().CurrentFile)));
    }
}

void TestChooser::currentDirectoryFollowsLists() {
    show(Variant::New);
    auto* drives = control<DriveList>("Drive1");
    auto* dirs = control<DirList>("Dir1");
    auto* files = control<FileList>("File1");
    // A move must show in five places at once: drive, directory list, current directory, file
    // list's path and its names. A failing comparison returns from the lambda only, so the test is
    // marked failed but its later steps still run.
    const auto expectShown = [&](const QString& drive, const QString& dir, QStringList listed) {
        QCOMPARE(drives->currentText(), drive);
        QCOMPARE(dirs->path(), dir);
        QCOMPARE(currentDirectory(), dir);
        QCOMPARE(files->path(), dir);
        QCOMPARE(names(files), listed);
    };

    doubleClick(dirs, "sub");
    expectShown("Sys", m_site->path("sys/books/sub"), {"s.zdx"});
    drives->setFocus();
    // One Down goes from Sys to Data, which has not been shown before and so opens at its root.
    QTest::keyClick(drives, Qt::Key_Down);
    expectShown("Data", m_site->path("data"), {"x.zdx"});
    // Each drive keeps its own current directory.
    QTest::keyClick(drives, Qt::Key_Up);
    expectShown("Sys", m_site->path("sys/books/sub"), {"s.zdx"});
    // The directory list also holds the parents of the directory shown, so a double click on one
    // goes up. No file lies directly in sys, hence the empty list.
    doubleClick(dirs, "sys");
    expectShown("Sys", m_site->path("sys"), {});
    QVERIFY(m_site->messages.shown().isEmpty());
}

void TestChooser::nextShowingStartsWhereLastLeft_data() {
    QTest::addColumn<Variant>("first");
    QTest::addColumn<Variant>("second");
    QTest::newRow("create, then open") << Variant::New << Variant::Open;
    QTest::newRow("open, then create") << Variant::Open << Variant::New;
}

// The second chooser is a new object, so the place is carried over by the process's current
// directory, which follows the lists. Cancelling the first one does not undo that.
void TestChooser::nextShowingStartsWhereLastLeft() {
    QFETCH(Variant, first);
    QFETCH(Variant, second);
    show(first);
    auto* drives = control<DriveList>("Drive1");
    drives->setFocus();
    QTest::keyClick(drives, Qt::Key_Down);
    QTest::keyClick(control<QPushButton>("Command2"), Qt::Key_Space);
    QVERIFY(!m_dialog->isVisible());

    show(second);
    QCOMPARE(control<DriveList>("Drive1")->currentText(), QString("Data"));
    QCOMPARE(control<DirList>("Dir1")->path(), m_site->path("data"));
    QCOMPARE(names(control<FileList>("File1")), QStringList{"x.zdx"});
}

// One answer is queued per expected box, so the length of answers is also the number of boxes. In
// the first row the directory appears while box 1 is up, Retry then succeeds and no second box
// comes.
void TestChooser::driveFailure_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("insertMediumAtBox"); // 0: never
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QStringList>("listed");
    const QList<int> retry{MsgResult::Retry}, cancel{MsgResult::Cancel};
    QTest::newRow("retry once the medium is in") << retry << 1 << "Gone"
                                                 << "gone" << QStringList{"g.zdx"};
    QTest::newRow("retry while still missing, then cancel")
        << QList<int>{MsgResult::Retry, MsgResult::Cancel} << 0 << "Sys"
        << "sys/books" << QStringList{"a.zdx", "book.zdx"};
    QTest::newRow("cancel") << cancel << 0 << "Sys"
                            << "sys/books" << QStringList{"a.zdx", "book.zdx"};
}

void TestChooser::driveFailure() {
    QFETCH(QList<int>, answers);
    QFETCH(int, insertMediumAtBox);
    QFETCH(QString, drive);
    QFETCH(QString, dir);
    QFETCH(QStringList, listed);
    for (int answer : answers)
        m_site->messages.answer(answer);
    int boxes = 0;
    m_site->messages.onShow([&](const ScriptedMessages::Shown&) {
        // Boxes count from 1, so a row with 0 never matches and the medium stays out. Making the
        // directory inside the callback puts it there before the answer is acted on.
        if (++boxes == insertMediumAtBox) {
            QDir(m_site->temp.path()).mkdir("gone");
            Site::touch(m_site->path("gone/g.zdx"));
        }
    });
    show(Variant::Open);
    auto* drives = control<DriveList>("Drive1");
    drives->setFocus();
    // End jumps to the last drive, Gone, whose root does not exist.
    QTest::keyClick(drives, Qt::Key_End);

    QCOMPARE(m_site->messages.shown().size(), answers.size());
    for (const ScriptedMessages::Shown& box : m_site->messages.shown()) {
        QCOMPARE(box.style, driveFailureStyle);
#ifdef Q_OS_UNIX
        // The text expected is the system's own for a missing file or directory, asked from the C
        // library so that it matches in any locale.
        QCOMPARE(box.text, QString::fromLocal8Bit(std::strerror(ENOENT)));
#endif
    }
    QCOMPARE(drives->currentText(), drive);
    QCOMPARE(control<DirList>("Dir1")->path(), m_site->path(dir));
    QCOMPARE(currentDirectory(), m_site->path(dir));
    QCOMPARE(names(control<FileList>("File1")), listed);
}

// Cancel goes back to the drive shown; when that one fails as well, its own Cancel ends both
// steps instead of asking for ever.
void TestChooser::driveFailureWhenShownDriveFailsToo() {
    // Starts on Data so that the root of the drive shown can be removed while Sys stays whole for
    // the last step.
    QDir::setCurrent(m_site->path("data"));
    show(Variant::New);
    QVERIFY(QDir(m_site->path("data")).removeRecursively());
    m_site->messages.answer(MsgResult::Cancel);
    m_site->messages.answer(MsgResult::Cancel);
    auto* drives = control<DriveList>("Drive1");
    drives->setFocus();
    QTest::keyClick(drives, Qt::Key_End);

    // The first box is for Gone; its Cancel returns to Data, which fails too and brings the
    // second. A third would mean that the steps call each other in a circle.
    QCOMPARE(m_site->messages.shown().size(), 2);
    QCOMPARE(drives->currentText(), QString("Data"));
    QCOMPARE(control<DirList>("Dir1")->path(), m_site->path("data"));
    // Still usable: the drive never shown here starts at its root.
    QTest::keyClick(drives, Qt::Key_Home);
    QCOMPARE(control<DirList>("Dir1")->path(), m_site->path("sys"));
    QCOMPARE(currentDirectory(), m_site->path("sys"));
    QCOMPARE(m_site->messages.shown().size(), 2);
}

void TestChooser::removedDirectoryIsToldAndLeftBehind() {
    show(Variant::Open);
    auto* dirs = control<DirList>("Dir1");
    // Removed after the list was filled, so the entry is still there to be double-clicked.
    QVERIFY(QDir(m_site->path("sys/books/sub")).removeRecursively());
    doubleClick(dirs, "sub");
    QCOMPARE(m_site->messages.shown().size(), 1);
    QCOMPARE(m_site->messages.shown().first().style, int(MsgStyle::Exclamation));
    QVERIFY(m_site->messages.texts().first().contains(
        QDir::toNativeSeparators(m_site->path("sys/books/sub"))));
    QCOMPARE(dirs->path(), m_site->books());
    QCOMPARE(currentDirectory(), m_site->books());
    // The highlight is back on the directory shown, not on the one that failed.
    QCOMPARE(dirs->entryPath(dirs->currentRow()), m_site->books());

    // The directory shown goes too: closing tells it and closes all the same.
    QVERIFY(QDir(m_site->books()).removeRecursively());
    // Forgets the first message, so that the count below covers the closing alone.
    m_site->messages.clear();
    // The open variant makes the lists' directory current when it closes, and that fails here
    // because books/ is gone.
    m_dialog->close();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_site->messages.shown().size(), 1);
    QCOMPARE(m_site->messages.shown().first().style, int(MsgStyle::Exclamation));
}

// A current directory removed between two showings is told, and the next showing starts on
// a directory that is left.
void TestChooser::removedCurrentDirectoryAtOpening() {
    // The process stands in the directory when it is removed, so the chooser finds its starting
    // place gone.
    QDir::setCurrent(m_site->path("sys/books/sub"));
    QVERIFY(QDir(m_site->path("sys/books/sub")).removeRecursively());
    bool toldOverTheDialog = false;
    m_site->messages.onShow([&](const ScriptedMessages::Shown&) {
        // m_dialog is assigned only after the constructor has returned, so a message shown during
        // construction would leave this false.
        toldOverTheDialog = m_dialog && m_dialog->isVisible();
    });
    show(Variant::New);
    QTRY_COMPARE(m_site->messages.shown().size(), 1);
    QVERIFY(toldOverTheDialog);
    QCOMPARE(control<DriveList>("Drive1")->currentText(), QString("Sys"));
    // The start is the drive's root, although books/ still exists. A directory that is merely
    // unreadable gives way to its nearest parent instead, as the next test shows.
    QCOMPARE(control<DirList>("Dir1")->path(), m_site->path("sys"));
    QCOMPARE(currentDirectory(), m_site->path("sys"));
    QCOMPARE(control<FileList>("File1")->path(), m_site->path("sys"));
}

void TestChooser::unreadableCurrentDirectoryGivesWayToItsNearestParent() {
    const QString locked = m_site->path("sys/books/sub");
    // With the execute right alone the directory can be entered but not listed, so setCurrent
    // below works and reading the entries fails.
    QVERIFY(QFile::setPermissions(locked, QFile::ExeOwner));
    // Gives the rights back however the test ends, including a failed check or a skip. Without
    // them the temporary directory could not be cleared.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (QDir(locked).entryList().size() > 0 || QFileInfo(locked).isReadable())
        QSKIP("Running as root: every directory can be read.");
    QDir::setCurrent(locked);
    show(Variant::Open);
    QTRY_COMPARE(m_site->messages.shown().size(), 1);
    QVERIFY(m_site->messages.texts().first().contains(QDir::toNativeSeparators(locked)));
    QCOMPARE(control<DirList>("Dir1")->path(), m_site->books());
}

void TestChooser::typedNameKeepsTheExtension() {
    show(Variant::New);
    auto* name = control<QLineEdit>("Text1");
    QTRY_COMPARE(m_dialog->focusWidget(), name);
    // The cursor stands before the extension with no text selected, so the letters go in front:
    // "friends" + ".zdx".
    QTest::keyClicks(name, "friends");
    QCOMPARE(name->text(), QString("friends.zdx"));
}

// Opened, but the directory shown has gone by the time the dialog would close: the open step
// has failed at its last statement, so the dialog stays open and says which directory it is;
// the phone book opened is current.
void TestChooser::okWhoseDirectoryWentKeepsTheDialogOpen() {
    // Lies on another volume than the directory shown, so that the book can still be opened after
    // sub/ is removed.
    const QString book = m_site->path("data/p.zdx");
    AppState scratch;
    QVERIFY(phonebook::createPhoneBook(book, m_site->path("data"), scratch,
                                       [](const QString&, int) { return MsgResult::Ok; }));
    show(Variant::Open);
    doubleClick(control<DirList>("Dir1"), "sub");
    QVERIFY(QDir(m_site->path("sys/books/sub")).removeRecursively());
    control<QLineEdit>("Text1")->setText(book);
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_site->messages.shown().size(), 1);
    QVERIFY2(m_site->messages.texts().first().contains(
                 QDir::toNativeSeparators(m_site->path("sys/books/sub"))),
             qPrintable(m_site->messages.texts().first()));
    // Opening came before the failing directory change and is not undone, so the state names the
    // book although the dialog is still open.
    QCOMPARE(appState().CurrentFile, book);
    // Cancel still closes it.
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
}

void TestChooser::cancelLeavesStateAlone_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<WindowAct>("close");
    // Enter normally presses the default button, which is Ok. With the focus on Cancel it has to
    // press Cancel.
    const WindowAct enterOnCancel = [](QWidget* dialog) {
        auto* cancel = dialog->findChild<QPushButton*>("Command2");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
    };
    const QList<std::pair<const char*, WindowAct>> closings = {
        {"Cancel", closingBy(CloseBy::CancelButton, "Command2")},
        {"Escape", closingBy(CloseBy::Escape, {})},
        {"close box", closingBy(CloseBy::CloseBox, {})},
        {"Enter on Cancel", enterOnCancel}};
    // Two variants by four ways of closing give eight rows, labelled like "frmNew, Escape".
    for (const Variant variant : {Variant::New, Variant::Open})
        for (const auto& [how, close] : closings)
            QTest::addRow("%s, %s", qPrintable(formName(variant)), how) << variant << close;
}

void TestChooser::cancelLeavesStateAlone() {
    QFETCH(Variant, variant);
    QFETCH(WindowAct, close);
    m_dialog = makeChooser(variant);
    bool acted = false;
    // Set up before exec(), which blocks until the dialog closes; the steps run from inside its
    // event loop.
    whenModal(formName(variant), [&](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("Text1");
        auto* dirs = dialog->findChild<DirList*>("Dir1");
        // Names an existing book, so a close that was wrongly taken for Ok would open it or ask to
        // overwrite it, and the checks on state and messages would fail.
        name->setText("book.zdx");
        doubleClick(dirs, "sub");
        name->setFocus();
        acted = true;
        close(dialog);
    });
    QCOMPARE(m_dialog->exec(), int(QDialog::Rejected));
    // Proves that the steps really ran, since a dialog rejected for another reason would pass the
    // other comparison of the result.
    QVERIFY(acted);
    QCOMPARE(appState().CurrentFile, QString("kept.zdx"));
    QCOMPARE(appState().CurrentPath, QString("/kept"));
    // Cancelling keeps the state but does not take back the move to sub/.
    QCOMPARE(currentDirectory(), m_site->path("sys/books/sub"));
    QVERIFY(m_site->messages.shown().isEmpty());
}

void TestChooser::openVariantSetsDirectoryFromListsOnClose_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<bool>("setsDirectory");
    QTest::newRow("create: leaves it") << Variant::New << false;
    QTest::newRow("open: sets it") << Variant::Open << true;
}

// Closes by Cancel after moving the current directory to data while the lists still show books/.
// The open variant goes back to books/, the create variant stays in data.
void TestChooser::openVariantSetsDirectoryFromListsOnClose() {
    QFETCH(Variant, variant);
    QFETCH(bool, setsDirectory);
    show(variant);
    QDir::setCurrent(m_site->path("data")); // moved behind the lists' back
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(currentDirectory(), setsDirectory ? m_site->books() : m_site->path("data"));
}

void TestChooser::serverNameGoesAsTyped_data() {
    QTest::addColumn<Variant>("variant");
    QTest::newRow("create") << Variant::New;
    QTest::newRow("open") << Variant::Open;
}

// A connection name typed in the name box reaches the server as typed, with no directory put
// before it; one that cannot be reached is told in its own words, without the password, and
// the dialog stays for another name.
void TestChooser::serverNameGoesAsTyped() {
    QFETCH(Variant, variant);
    show(variant);
    const QStringList before =
        QDir(m_site->books()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    auto* name = control<QLineEdit>("Text1");
    name->selectAll();
    QTest::keyClicks(name, "postgres://u:secret@127.0.0.1:1/db");
    QTest::keyClick(name, Qt::Key_Return);

    QCOMPARE(m_site->messages.shown().size(), 1);
    const QString told = m_site->messages.texts().first();
    QVERIFY2(told.contains("127.0.0.1") && !told.contains("secret") &&
                 !told.contains(m_site->books()) && !told.startsWith("Error #"),
             qPrintable(told));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(appState().CurrentFile, "kept.zdx");
    QCOMPARE(currentDirectory(), m_site->books());
    QCOMPARE(QDir(m_site->books()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// A phone book on a server has no directory: opening one leaves the current directory where
// it is, while a file's opening makes the lists' directory current.
void TestChooser::serverBookOpenedLeavesTheDirectoryAlone() {
    show(Variant::Open);
    QDir::setCurrent(m_site->path("data"));                   // moved behind the lists' back
    appState().CurrentFile = "postgresql://h/db?phonebook=x"; // as the open step leaves it
    m_dialog->done(QDialog::Accepted);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(currentDirectory(), m_site->path("data"));
}

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// .moc include belongs to it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestChooser)
#include "test_chooser.moc"
