// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The real message box: caption, text, icon, buttons, default and escape answers by style.
#include "modal.h"

#include "controls/msgbox.h"
#include "state/appstate.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// MsgBox::show doesn't return until the box is answered. So a test first hands whenModal the code
// that will inspect the box and press a key, and only then calls show.
class TestMsgBox : public QObject {
    Q_OBJECT
private slots:
    void styles_data();
    void styles();
    void handlerAnswersWithoutShowing();
    void boxIsAsWideAsItsCaption_data();
    void boxIsAsWideAsItsCaption();
};

void TestMsgBox::styles_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("onEnter");
    QTest::addColumn<int>("onEscape");
    const QStringList ok{"OK"};
    QTest::newRow("16 stop") << 16 << int(QMessageBox::Critical) << ok << 1 << 1;
    QTest::newRow("48 exclamation") << 48 << int(QMessageBox::Warning) << ok << 1 << 1;
    QTest::newRow("64 information") << 64 << int(QMessageBox::Information) << ok << 1 << 1;
    // Both keys must give 2, so Enter has to press Cancel although Retry is listed first.
    QTest::newRow("277 retry/cancel, cancel default")
        << 277 << int(QMessageBox::Critical) << QStringList{"Retry", "Cancel"} << 2 << 2;
    QTest::newRow("292 yes/no, no default")
        << 292 << int(QMessageBox::Question) << QStringList{"Yes", "No"} << 7 << 7;
    // Expected to look and answer just as 48 does: one OK button, giving 1 for either key.
    QTest::newRow("304 exclamation, ok") << 304 << int(QMessageBox::Warning) << ok << 1 << 1;
}

void TestMsgBox::styles() {
    QFETCH(int, style);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(int, onEnter);
    QFETCH(int, onEscape);

    // A key press closes the box, so each key needs a box of its own.
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Set inside the callback and tested after show: without it, a box that never appeared
        // would skip all the checks on it unnoticed.
        bool checked = false;
        whenModal("QMessageBox", [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            checked = true;
            QCOMPARE(box->windowTitle(), applicationTitle);
            QCOMPARE(box->text(), QStringLiteral("first\nsecond"));
            QCOMPARE(int(box->icon()), icon);
            // A button that isn't a standard one goes in as an empty text. It matches no expected
            // name but still counts, so the size check below catches extra buttons. The order
            // isn't compared, since platforms arrange buttons differently.
            QStringList shown;
            for (QAbstractButton* b : box->buttons())
                shown.append(box->button(box->standardButton(b)) ? b->text().remove('&') : "");
            for (const QString& b : buttons)
                QVERIFY2(shown.contains(b), qPrintable(shown.join(",")));
            QCOMPARE(shown.size(), buttons.size());
            QTest::keyClick(box, key);
        });
        // The text is joined with a carriage return, character 13, and the box must show it as a
        // line feed.
        const int result = MsgBox::show(nullptr, QString("first") + QChar(13) + "second", style);
        QVERIFY(checked);
        QCOMPARE(result, key == Qt::Key_Return ? onEnter : onEscape);
    }
}

void TestMsgBox::handlerAnswersWithoutShowing() {
    QString seen;
    // While a handler is set it gets the text and style and its result is the answer, with no box
    // shown.
    MsgBox::setHandler([&](QWidget*, const QString& text, int style) {
        seen = text + QString::number(style);
        return 6;
    });
    QCOMPARE(MsgBox::over(nullptr)("Sure?", 292), 6);
    // The handler refers to the local variable seen, so it has to go before this test ends. The
    // other tests need the real box back as well.
    MsgBox::setHandler({});
    QCOMPARE(seen, QStringLiteral("Sure?292"));
}

void TestMsgBox::boxIsAsWideAsItsCaption_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::newRow("a count") << "1 Record Found" << 64;
    QTest::newRow("a system's description") << "Permission denied" << 277;
    QTest::newRow("one word") << "No" << 0;
}

// A short text gives a narrow box; its caption, in a bold title bar, must still show whole.
void TestMsgBox::boxIsAsWideAsItsCaption() {
    QFETCH(QString, text);
    QFETCH(int, style);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The caption beside the window's icon and three title-bar buttons, each about a line high.
    const QFontMetrics title(bold);
    // Four line heights are added: one for the icon and three for the buttons. With a height of 20
    // that makes 80 pixels beside the caption.
    const int caption = title.horizontalAdvance(applicationTitle) + 4 * title.height();
    int width = 0;
    // The width is taken while the box is open. It starts at 0, so the check also fails if no box
    // came up.
    whenModal("QMessageBox", [&](QWidget* box) {
        width = box->width();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    MsgBox::show(nullptr, text, style);
    QVERIFY2(width >= caption, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(caption)));
}

QTEST_MAIN(TestMsgBox)
#include "test_msgbox.moc"
