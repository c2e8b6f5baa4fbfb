// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The drive, directory and file lists, and the volumes behind the drive list.
#include "fakevolumes.h"
#include "gestures.h"
#include "showntext.h"

#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Leaves an empty file at the path: the lists are judged by names alone, so no content is needed.
// The folder must exist already, as opening a file makes no directories. The QFile closes itself
// when the helper ends.
void makeFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// A refusal that tells the user why.
bool describedFailure(const std::optional<QString>& failure) {
    // The setters answer with an empty optional on success, so tests write !list.setPath(...) for
    // "it worked". A failure that holds an empty text gives false here, because the user would
    // then be told nothing.
    return failure && !failure->isEmpty();
}

} // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data, and runs the
// others once. The class has no fields: tests build the lists and folders they need as locals, so
// one test's widgets never reach the next.
class TestLists : public QObject {
    Q_OBJECT
private slots:
    void userVolumes_data();
    void userVolumes();
    void volumeHoldingAPath_data();
    void volumeHoldingAPath();
    void volumeNames_data();
    void volumeNames();
    void rememberedDirectoryGivesWayWhenRemoved();

    void filePatterns_data();
    void filePatterns();
    void unusablePatternKeepsTheList();
    void unreadableDirectoryListsNothing();
    void fileListReportsUserSelection();

    void dirListShowsTreeAroundPath();
    void dirListOpensByDoubleClick();

    void driveListChangesOnlyWhenSelectionMoves();
};

// Neither column decides alone. "tmpfs" is refused under /mnt where "ext4" is offered, while
// "overlay" is accepted at "/". Among top-level folders /data is offered and /var is not, so a
// change to the rule has to be checked against both.
void TestLists::userVolumes_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("offered");
    QTest::newRow("root, even as a container's overlay") << "/"
                                                         << "overlay" << true;
    QTest::newRow("separate home") << "/home"
                                   << "ext4" << true;
    QTest::newRow("removable medium") << "/media/ann/USB STICK"
                                      << "vfat" << true;
    QTest::newRow("udisks medium") << "/run/media/ann/CD"
                                   << "iso9660" << true;
    QTest::newRow("extra disk under /mnt") << "/mnt/backup"
                                           << "ext4" << true;
    QTest::newRow("data volume at top level") << "/data"
                                              << "xfs" << true;
    QTest::newRow("boot partition") << "/boot/efi"
                                    << "vfat" << false;
    QTest::newRow("snap package") << "/snap/core/123"
                                  << "squashfs" << false;
    QTest::newRow("per-user runtime") << "/run/user/1000"
                                      << "tmpfs" << false;
    QTest::newRow("memory file system under /mnt") << "/mnt/scratch"
                                                   << "tmpfs" << false;
    // The type is the same as for /home, so it must be the mount point that rules this one out.
    QTest::newRow("file bound into a container") << "/etc/hosts"
                                                 << "ext4" << false;
    QTest::newRow("system folder") << "/var"
                                   << "ext4" << false;
    QTest::newRow("container storage") << "/var/lib/docker"
                                       << "ext4" << false;
}

void TestLists::userVolumes() {
    QFETCH(QString, root);
    QFETCH(QString, type);
    QFETCH(bool, offered);
    QCOMPARE(isUserVolume(root, type), offered);
}

// As a file manager names them: two media mounted side by side are told apart.
void TestLists::volumeNames_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    // The expected name goes through toNativeSeparators because the user sees it in the platform's
    // own spelling.
    QTest::newRow("the root") << "/"
                              << "" << QDir::toNativeSeparators("/");
    // Without a label the last part of the root is the name: /media/a gives "a" and its neighbour
    // /media/a2 gives "a2".
    QTest::newRow("a medium without a label") << "/media/a"
                                              << ""
                                              << "a";
    QTest::newRow("its neighbour") << "/media/a2"
                                   << ""
                                   << "a2";
    // A label wins over the folder's name: "USB STICK" is shown, not "1234-ABCD".
    QTest::newRow("a labelled medium") << "/media/ann/1234-ABCD"
                                       << "USB STICK"
                                       << "USB STICK";
}

void TestLists::volumeNames() {
    QFETCH(QString, root);
    QFETCH(QString, label);
    QFETCH(QString, name);
    QCOMPARE(volumeName(root, label), name);
}

// The holder is an index into the list built in volumeHoldingAPath, so reordering or inserting
// volumes there means renumbering these rows.
void TestLists::volumeHoldingAPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("holder");
    QTest::newRow("on the root volume") << "/usr/share" << 0;
    QTest::newRow("a volume's own root") << "/home" << 1;
    QTest::newRow("deep on a volume") << "/home/ann/books" << 1;
    // Three roots hold this path: "/" (0), "/home" (1) and "/home/ann/stick" (2). The deepest one
    // has to win, hence 2.
    QTest::newRow("a volume mounted inside another") << "/home/ann/stick/x" << 2;
    // "/homework" begins with the letters of "/home" but is not inside it. A root must match up to
    // a whole path part, so only "/" is left, at index 0.
    QTest::newRow("a name that only starts like a root") << "/homework" << 0;
    QTest::newRow("a drive letter") << "C:/Books" << 3;
}

void TestLists::volumeHoldingAPath() {
    QFETCH(QString, path);
    QFETCH(int, holder);
    // "/" stands first and holds each path here that starts with a slash, so stopping at the first
    // match would give 0 where the rows expect 1 or 2.
    const QList<Volume> volumes{
        {"/", "/"}, {"/home", "/home"}, {"/home/ann/stick", "stick"}, {"C:/", "c:"}};
    QCOMPARE(volumeHolding(volumes, path), holder);
}

// The directory remembered for a volume may vanish between two visits. Asking for it then gives
// the nearest parent that still exists, and at the last the volume's root, which is also the
// answer before anything was remembered.
void TestLists::rememberedDirectoryGivesWayWhenRemoved() {
    QTemporaryDir temp;
    const Volume volume{temp.path(), "v"};
    QCOMPARE(currentDirectoryOf(volume), temp.path());

    QVERIFY(QDir(temp.path()).mkpath("a/b/c"));
    rememberCurrentDirectory(volume, temp.filePath("a/b/c"));
    QCOMPARE(currentDirectoryOf(volume), temp.filePath("a/b/c"));
    // This takes a/b and the c inside it, so the answer has to climb two levels from a/b/c, past
    // the missing a/b, to reach a.
    QVERIFY(QDir(temp.filePath("a/b")).removeRecursively());
    QCOMPARE(currentDirectoryOf(volume), temp.filePath("a"));
    QVERIFY(QDir(temp.filePath("a")).removeRecursively());
    QCOMPARE(currentDirectoryOf(volume), temp.path());
}

void TestLists::filePatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("listed");
    // The order counts, as QCOMPARE compares the lists entry by entry. Case is ignored in it:
    // sorted by character code, "B.ZDX" and "README" would come before "a.zdx".
    const QStringList all{"a.zdx", "B.ZDX", "notes.txt", "README"};
    QTest::newRow("phone books, any case") << "*.zdx" << QStringList{"a.zdx", "B.ZDX"};
    QTest::newRow("all files, with or without a dot") << "*.*" << all;
    // The space after the semicolon is no part of the second pattern. The result keeps the order
    // of names, not of patterns: notes.txt comes last although *.txt is written first.
    QTest::newRow("several patterns")
        << "*.txt; *.zdx" << QStringList{"a.zdx", "B.ZDX", "notes.txt"};
    QTest::newRow("one character") << "?.zdx" << QStringList{"a.zdx", "B.ZDX"};
    QTest::newRow("character list") << "[a]*" << QStringList{"a.zdx"};
    // A pattern without wildcards has to match the whole name, still ignoring case.
    QTest::newRow("no wildcard") << "readme" << QStringList{"README"};
    // Taken as one pattern, this text is valid but fits no file in the folder. So setPattern
    // reports no failure and the list is simply empty.
    QTest::newRow("a description, not a pattern") << "Zelbo Phone Book (*.zdx)" << QStringList{};
    QTest::newRow("empty") << "" << all;
}

// The fixture also holds a hidden phone book and a directory named like one: neither is listed.
void TestLists::filePatterns() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    for (const char* name : {"a.zdx", "B.ZDX", "notes.txt", "README", ".hidden.zdx"})
        makeFile(dir.filePath(name));
    QVERIFY(QDir(dir.path()).mkdir("folder.zdx"));

    FileList list;
    // The path is set before the pattern here, so setPattern must filter again a folder already
    // listed. Other tests set the pattern first; both orders have to work.
    QVERIFY(!list.setPath(dir.path()));
    QVERIFY(!list.setPattern(pattern));
    QCOMPARE(list.pattern(), pattern);
    QCOMPARE(names(&list), listed);
}

void TestLists::unusablePatternKeepsTheList() {
    QTemporaryDir dir;
    makeFile(dir.filePath("a.zdx"));
    FileList list;
    list.setPath(dir.path());
    list.setPattern("*.zdx");

    // The second pattern starts with a usable part, yet one bad part refuses the whole. Had *.txt
    // been taken alone, a.zdx would have gone from the list and pattern() would have changed.
    for (const QString& pattern : {QString("["), QString("*.txt;[z-a]")}) {
        QVERIFY2(describedFailure(list.setPattern(pattern)), qPrintable(pattern));
        QCOMPARE(list.pattern(), QString("*.zdx"));
        QCOMPARE(names(&list), QStringList{"a.zdx"});
    }
}

void TestLists::unreadableDirectoryListsNothing() {
    QTemporaryDir dir;
    makeFile(dir.filePath("a.zdx"));
    FileList list;
    list.setPattern("*.*");
    list.setPath(dir.path());
    QCOMPARE(list.count(), 1);

    const QString removed = dir.filePath("removed");
    QVERIFY(describedFailure(list.setPath(removed)));
    // The file list moves to the path even though it can't be read, and shows nothing. DirList
    // does the opposite: it refuses such a path and stays where it was.
    QCOMPARE(list.path(), removed);
    QCOMPARE(list.count(), 0);
    // Said in the list's place, once: a pattern typed meanwhile is no failure of its own.
    QVERIFY(!list.notice().isEmpty());
    QVERIFY(!list.setPattern("*.zdx"));
    QVERIFY(!list.notice().isEmpty());
    // Only a path that can be read takes the notice away; the new pattern above left it standing.
    QVERIFY(!list.setPath(dir.path()));
    QVERIFY(list.notice().isEmpty());
}

void TestLists::fileListReportsUserSelection() {
    QTemporaryDir dir;
    for (const char* name : {"a.zdx", "b.zdx", "c.zdx"})
        makeFile(dir.filePath(name));
    FileList list;
    list.setPattern("*.zdx");
    list.setPath(dir.path());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The counts below add up over the whole test: click b 1, Down to c 2, Down again 3, Shift+Up
    // to b 4, double-click a 5, Ctrl+click a 6. A step added in between shifts all later numbers.
    QSignalSpy clicked(&list, &FileList::entryClicked);
    QSignalSpy doubleClicked(&list, &FileList::entryDoubleClicked);
    QCOMPARE(list.selectedName(), QString());

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(&list, "b.zdx"));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(list.selectedName(), QString("b.zdx"));
    // entryClicked stands for a pick by the user, by key as well as by mouse.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(list.selectedName(), QString("c.zdx"));
    QTest::keyClick(&list, Qt::Key_Down); // on the last entry: picks it again, as a click would
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(list.selectedName(), QString("c.zdx"));
    QTest::keyClick(&list, Qt::Key_Up, Qt::ShiftModifier); // moves, and picks where it lands
    QCOMPARE(clicked.count(), 4);
    QCOMPARE(list.selectedName(), QString("b.zdx"));
    doubleClick(&list, "a.zdx");
    QCOMPARE(clicked.count(), 5); // the first press of a double-click picks too
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(list.selectedName(), QString("a.zdx"));
    // Ctrl+click on the selected name picks it again rather than emptying the pick.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      centreOf(&list, "a.zdx"));
    QCOMPARE(list.selectedName(), QString("a.zdx"));
    QCOMPARE(clicked.count(), 6);
}

void TestLists::dirListShowsTreeAroundPath() {
    QTemporaryDir temp;
    QDir root(temp.path());
    // Each entry tests a rule: Zeta is made first but listed after alpha, .hidden is left out, and
    // deeper is left out because only direct subdirectories are shown.
    for (const char* dir : {"books/Zeta", "books/alpha", "books/.hidden", "books/alpha/deeper"})
        QVERIFY(root.mkpath(dir));
    makeFile(root.filePath("books/file.zdx"));

    DirList list;
    // The ".." is resolved before the path is kept, so path() gives books and not the spelling
    // passed in.
    QVERIFY(!list.setPath(root.filePath("books/alpha/..")));
    QCOMPARE(list.path(), root.filePath("books"));
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown.append(list.entryPath(i));
    QStringList ancestors;
    // The comma puts the current path in front before isRoot() is tested, so the root itself gets
    // in too. For /tmp/x/books the list becomes "/", "/tmp", "/tmp/x", "/tmp/x/books", and the
    // current row is 4 - 1 = 3.
    for (QDir up(root.filePath("books")); ancestors.prepend(up.path()), !up.isRoot();)
        up.cdUp();
    const QStringList subdirectories{root.filePath("books/alpha"), root.filePath("books/Zeta")};
    QCOMPARE(shown, ancestors + subdirectories);
    QCOMPARE(list.currentRow(), ancestors.size() - 1);
    QCOMPARE(list.item(list.currentRow())->text(), QString("books"));
}

void TestLists::dirListOpensByDoubleClick() {
    QTemporaryDir temp;
    QVERIFY(QDir(temp.path()).mkpath("a/b/c"));
    DirList list;
    list.setPath(temp.filePath("a"));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QString pathSeenBySignal;
    // The path is read inside the handler, which proves that the list has already moved when the
    // signal is raised.
    connect(&list, &DirList::pathChanged, this, [&] { pathSeenBySignal = list.path(); });
    QSignalSpy failed(&list, &DirList::openFailed);

    // The last row is a/b, not a/b/c: c appears only once b has been opened.
    QCOMPARE(list.entryPath(list.count() - 1), temp.filePath("a/b"));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(&list, "b"));
    QCOMPARE(list.path(), temp.filePath("a")); // a click only selects
    doubleClick(&list, "b");
    QCOMPARE(list.path(), temp.filePath("a/b"));
    QCOMPARE(pathSeenBySignal, temp.filePath("a/b"));

    pathSeenBySignal.clear();
    QVERIFY(!list.setPath(temp.filePath("a/b")));
    QCOMPARE(pathSeenBySignal, QString()); // the same path again is no change

    // A directory removed while shown is refused, and the list stays where it was.
    QVERIFY(QDir(temp.filePath("a/b/c")).removeRecursively());
    // The row for c still stands although its directory is gone, which is what lets the user try
    // to open it.
    doubleClick(&list, "c");
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(pathSeenBySignal, QString());
    QCOMPARE(list.path(), temp.filePath("a/b"));
    QVERIFY(describedFailure(list.setPath(temp.filePath("a/b/c"))));
    QCOMPARE(list.path(), temp.filePath("a/b"));
}

void TestLists::driveListChangesOnlyWhenSelectionMoves() {
    QTemporaryDir temp;
    QVERIFY(QDir(temp.path()).mkpath("one/deep"));
    QVERIFY(QDir(temp.path()).mkpath("two"));
    // The made-up volumes have to be in place before the DriveList is built, and live as long as
    // it does.
    FakeVolumes volumes({{temp.filePath("one"), "One"}, {temp.filePath("two"), "Two"}});
    DriveList drives;
    QCOMPARE(drives.count(), 2);
    QCOMPARE(drives.itemText(1), QString("Two"));
    QCOMPARE(shownText(drives.itemData(1, Qt::ToolTipRole).toString()),
             QDir::toNativeSeparators(temp.filePath("two")));
    Volume seen;
    connect(&drives, &DriveList::driveChanged, this, [&] { seen = drives.drive(); });

    // showDriveOf moves the selection without raising driveChanged, so seen stays as it was made.
    // selectDriveOf raises the signal, and finds the drive from a path deep inside it.
    drives.showDriveOf(temp.filePath("two"));
    QCOMPARE(drives.drive().root, temp.filePath("two"));
    QCOMPARE(seen.root, QString());
    drives.selectDriveOf(temp.filePath("one/deep"));
    QCOMPARE(seen.root, temp.filePath("one")); // raised before the call returned
    // Emptied so that a second signal would show: selecting the drive that is already current must
    // raise none.
    seen = {};
    drives.selectDriveOf(temp.filePath("one"));
    QCOMPARE(seen.root, QString());

    drives.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drives));
    // The arrow key goes from One to Two, and a move by the user raises the signal as
    // selectDriveOf does.
    QTest::keyClick(&drives, Qt::Key_Down);
    QCOMPARE(seen.root, temp.filePath("two"));
}

// Makes the application object that widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestLists)
#include "test_lists.moc"
