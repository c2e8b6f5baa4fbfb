// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The About box: its layout and focus, the contact text, the ways it closes, and the hidden
// gesture that swaps the picture and the name, with the flag that outlives each opening.
#include "modal.h"
#include "windowclosing.h"

#include "controls/picturebox.h"
#include "shell/frmAbout.h"
#include "state/appstate.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The two names the box can show in Label2; the tests tell which person is on view by comparing
// against them.
const QString authorName = QStringLiteral("Zelbo Marinakis");
const QString secondName = QStringLiteral("Pirra Stavrou");

// Loads an expected picture from the program's resources. It is converted to the same pixel format
// that shownBy() uses, so a comparison rests on the pixels and not on how each image happened to
// be stored.
QImage picture(const QString& alias) {
    return QImage(alias).convertToFormat(QImage::Format_RGB32);
}

struct Shown {
    QImage picture;
    QString name;
};

// Reads what the box displays at this moment from its child widgets, found by object name. Both
// children must exist, since the pointers are used unchecked.
Shown shownBy(const frmAbout& box) {
    return {box.findChild<PictureBox*>("Picture1")
                ->picture()
                .toImage()
                .convertToFormat(QImage::Format_RGB32),
            box.findChild<QLabel*>("Label2")->text()};
}

// Sends a press and a release to the centre of the picture. The defaults make up the full gesture,
// so gesture(box) swaps the picture and the name when the flag allows it.
void gesture(frmAbout& box, Qt::MouseButton button = Qt::RightButton,
             Qt::KeyboardModifiers keys = Qt::ShiftModifier | Qt::ControlModifier) {
    auto* picture = box.findChild<PictureBox*>("Picture1");
    QTest::mousePress(picture, button, keys, picture->rect().center());
    QTest::mouseRelease(picture, button, keys, picture->rect().center());
}

} // namespace

// The flag behind the gesture belongs to the process, not to a box, so the tests share it. Qt Test
// runs the slots in the order declared here, and firstGestureAfterStartShowsSecondPerson() has to
// stay first because it expects the flag unset. The later tests cope with either value: they read
// the flag beforehand or repeat the gesture until the second person shows.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void firstGestureAfterStartShowsSecondPerson();
    void layoutAndFocus();
    void contactText();
    void closes_data();
    void closes();
    void gestureNeedsRightButtonWithShiftAndCtrl_data();
    void gestureNeedsRightButtonWithShiftAndCtrl();
    void flagLivesAcrossOpenings();
};

// Runs before any other gesture of this process, so the flag is as the program starts.
void TestAbout::firstGestureAfterStartShowsSecondPerson() {
    QVERIFY(!frmAbout::pictureFlag());
    frmAbout box;
    box.show();
    QCOMPARE(shownBy(box).name, authorName);
    QCOMPARE(shownBy(box).picture, picture(":/pictures/author.bmp"));
    gesture(box);
    QCOMPARE(shownBy(box).name, secondName);
    QCOMPARE(shownBy(box).picture, picture(":/pictures/second.bmp"));
    QVERIFY(frmAbout::pictureFlag());
}

void TestAbout::layoutAndFocus() {
    QWidget owner;
    owner.show();
    bool checked = false;
    // exec() blocks until the box closes, so the checks are handed over beforehand and run while
    // it is open. A failed QCOMPARE in here only leaves the lambda; `checked` shows after exec()
    // that it was entered.
    whenModal("frmAbout", [&](QWidget* box) {
        checked = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->pos(), QPoint(-37, 111)); // partly beyond the screen's left edge
        QCOMPARE(box->size(), QSize(559, 226));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(box->parentWidget() == &owner); // a parented dialog stays out of the task bar

        auto* picture = box->findChild<PictureBox*>("Picture1");
        auto* ok = box->findChild<QPushButton*>("Command1");
        // Focus arrives with window activation, through the event loop, so it is waited for. The
        // two Tab presses then show that the picture and the button are the only stops: the second
        // one leads back to the picture.
        QTRY_COMPARE(QApplication::focusWidget(), picture);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), picture);

        // The title wraps in its width and stays centred over the picture.
        const QLabel* title = box->findChild<QLabel*>("Label1");
        QCOMPARE(title->geometry().left(), 7);
        QCOMPARE(title->width(), 235);

        // The version, right-aligned and sized to its caption, keeps the right margin.
        const QLabel* version = box->findChild<QLabel*>("Label4");
        // QRect::right() is left + width - 1, so adding 1 gives the edge just past the label:
        // (7380 + 795) / 15 = 545, which leaves 14 of the box's 559 pixels.
        QCOMPARE(version->geometry().right() + 1, (7380 + 795) / 15);
        QVERIFY(version->width() >= version->fontMetrics().horizontalAdvance(version->text()));

        // The name label is white on blue whatever the box's grey around it.
        const QImage shot = box->grab().toImage();
        const QLabel* name = box->findChild<QLabel*>("Label2");
        // The grabbed image is in device pixels while widget geometry is in logical ones. At a
        // ratio of 2, the point (5, 5) is found at pixel (10, 10).
        const qreal scale = shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor((name->geometry().topLeft() + QPoint(4, 4)) * scale),
                 QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(QPoint(5, 5) * scale), QColor(0xC0, 0xC0, 0xC0));
        // Closes the box, which lets exec() below return.
        ok->click();
    });
    frmAbout box(&owner);
    box.exec();
    QVERIFY(checked);
}

void TestAbout::contactText() {
    // composeText() parts its lines with carriage returns, character 13. split() keeps empty
    // parts, so the blank line counts towards the eight and stays at index 6.
    const QStringList lines = frmAbout::composeText().split(QChar(13));
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), QStringLiteral("E-Mail: ") + contactEmail);
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Home page: http")));
    QCOMPARE(lines.at(2), QStringLiteral("Home address:"));
    for (int i : {3, 4, 5})
        QVERIFY2(!lines.at(i).trimmed().isEmpty(), "the postal address has three lines");
    QCOMPARE(lines.at(6), QString()); // the one empty line
    QCOMPARE(lines.at(7), QStringLiteral("If you ever use this program, sent me an email or a "
                                         "postcard or just send me something :-)"));

    // Shown as eight lines, each carriage return a line break.
    frmAbout box;
    const QString shown = box.findChild<QLabel*>("Label3")->text();
    QCOMPARE(shown.split(QLatin1Char('\n')), lines);
}

// Each row carries a function that performs one way of closing, and closes() calls it on the open
// box.
void TestAbout::closes_data() {
    // Enter and Escape go to the picture, which has the focus; the box handles them.
    QTest::addColumn<WindowAct>("close");
    QTest::newRow("Ok clicked") << WindowAct([](QWidget* box) {
        QTest::mouseClick(box->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QTest::newRow("Enter") << WindowAct(
        [](QWidget* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Return); });
    QTest::newRow("Escape") << closingBy(CloseBy::Escape, {});
    QTest::newRow("close box") << closingBy(CloseBy::CloseBox, {});
}

void TestAbout::closes() {
    QFETCH(WindowAct, close);
    QWidget owner;
    owner.show();
    whenModal("frmAbout", [&](QWidget* box) {
        // The Enter row sends its key to box->focusWidget(), which is null until the focus has
        // settled.
        QTRY_VERIFY(box->focusWidget());
        close(box);
        // If the act did not close the box, exec() would never return. Ending it with -1 turns a
        // hang into a failure, as the check after exec() accepts any result but -1.
        if (box->isVisible()) {
            QWARN("the About box is still open");
            static_cast<QDialog*>(box)->done(-1);
        }
    });
    frmAbout box(&owner);
    QVERIFY(box.exec() != -1);
}

// `target` is the object name of the widget that gets the click, and `swaps` says whether the
// click counts as the gesture. The row with Alt added shows that extra keys do no harm, while the
// others each lack one part of it.
void TestAbout::gestureNeedsRightButtonWithShiftAndCtrl_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<bool>("swaps");
    const auto shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    const QString picture = "Picture1";
    QTest::newRow("right, Shift+Ctrl") << picture << Qt::RightButton << (shift | ctrl) << true;
    QTest::newRow("right, Shift+Ctrl+Alt")
        << picture << Qt::RightButton << (shift | ctrl | alt) << true;
    // A lone modifier is a plain enumerator, so it is converted to the column's type, which Qt
    // Test checks for each value; shift | ctrl already has that type.
    QTest::newRow("right, Shift") << picture << Qt::RightButton << Qt::KeyboardModifiers(shift)
                                  << false;
    QTest::newRow("right, Ctrl") << picture << Qt::RightButton << Qt::KeyboardModifiers(ctrl)
                                 << false;
    QTest::newRow("right, Ctrl+Alt") << picture << Qt::RightButton << (ctrl | alt) << false;
    QTest::newRow("right, no keys")
        << picture << Qt::RightButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("left, Shift+Ctrl") << picture << Qt::LeftButton << (shift | ctrl) << false;
    QTest::newRow("middle, Shift+Ctrl") << picture << Qt::MiddleButton << (shift | ctrl) << false;
    QTest::newRow("on the name, right, Shift+Ctrl")
        << "Label2" << Qt::RightButton << (shift | ctrl) << false;
    QTest::newRow("on the box, right, Shift+Ctrl")
        << "frmAbout" << Qt::RightButton << (shift | ctrl) << false;
}

void TestAbout::gestureNeedsRightButtonWithShiftAndCtrl() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(bool, swaps);

    frmAbout box;
    box.show();
    const bool flagBefore = frmAbout::pictureFlag();
    QWidget* at = target == "frmAbout" ? &box : box.findChild<QWidget*>(target);
    const QPoint where = target == "frmAbout" ? QPoint(20, 20) : at->rect().center();
    QTest::mousePress(at, button, keys, where);
    QTest::mouseRelease(at, button, keys, where);

    const bool showsSecond = swaps && !flagBefore;
    QCOMPARE(shownBy(box).name, showsSecond ? secondName : authorName);
    QCOMPARE(shownBy(box).picture,
             picture(showsSecond ? ":/pictures/second.bmp" : ":/pictures/author.bmp"));
    QCOMPARE(frmAbout::pictureFlag(), swaps ? !flagBefore : flagBefore);
}

void TestAbout::flagLivesAcrossOpenings() {
    {
        frmAbout first;
        first.show();
        gesture(first);
        if (shownBy(first).name != secondName)
            gesture(first);
        QCOMPARE(shownBy(first).name, secondName);
    } // closed while showing the second person

    frmAbout again;
    again.show();
    QCOMPARE(shownBy(again).name, authorName); // each opening starts with the author
    QCOMPARE(shownBy(again).picture, picture(":/pictures/author.bmp"));
    gesture(again); // the flag says "author next": nothing visible changes
    QCOMPARE(shownBy(again).name, authorName);
    QCOMPARE(shownBy(again).picture, picture(":/pictures/author.bmp"));
    gesture(again);
    QCOMPARE(shownBy(again).name, secondName);
    QCOMPARE(shownBy(again).picture, picture(":/pictures/second.bmp"));
    gesture(again);
    QCOMPARE(shownBy(again).name, authorName);
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
