// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The style that makes the menu bar's overflow picture late draws the same picture as the
// style it stands in for, in either direction and at any size asked for, and leaves the
// other standard pictures alone.
#include "shell/deferrediconstyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

class TestDeferredIconStyle : public QObject {
    Q_OBJECT
private slots:
    void drawsTheStylesOwnPicture_data();
    void drawsTheStylesOwnPicture();
};

void TestDeferredIconStyle::drawsTheStylesOwnPicture_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("size");
    const int extension = QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("overflow, left to right") << extension << Qt::LeftToRight << 16;
    QTest::newRow("overflow, right to left") << extension << Qt::RightToLeft << 16;
    QTest::newRow("overflow, larger") << extension << Qt::LeftToRight << 32;
    QTest::newRow("another picture") << int(QStyle::SP_MessageBoxWarning) << Qt::LeftToRight << 32;
}

void TestDeferredIconStyle::drawsTheStylesOwnPicture() {
    QFETCH(int, icon);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, size);
    auto* deferred = new DeferredIconStyle;
    deferred->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> style(deferred);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    option.direction = direction;
    const auto picture = [&](const QStyle& from) {
        return from.standardIcon(QStyle::StandardPixmap(icon), &option).pixmap(size).toImage();
    };
    const QImage expected = picture(*plain);
    QVERIFY(!expected.isNull());
    QCOMPARE(picture(*style), expected);
}

QTEST_MAIN(TestDeferredIconStyle)
#include "test_deferrediconstyle.moc"
