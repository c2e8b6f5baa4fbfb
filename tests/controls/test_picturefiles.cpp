// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Pictures read from their files, read ahead on a thread or at once.
#include "controls/picturefiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// An opaque picture of a few colours, kept as indexed colours in a bitmap.
QImage indexed() {
    QImage picture(64, 48, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(0xC0, 0xC0, 0xFF), qRgb(0, 0x80, 0), qRgb(0x12, 0x34, 0x56)});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, uint((x / 8 + y / 8) % 3));
    return picture;
}

// A picture that lets its background through in places.
QImage translucent() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 8, y * 8, 0x80, (x + y) * 4));
    return picture;
}

// The same pixels, whatever form either keeps them in.
bool samePixels(const QImage& a, const QImage& b) {
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestPictureFiles : public QObject {
    Q_OBJECT
private slots:
    void readAheadOrNot_data();
    void readAheadOrNot();
    void otherFilesAreReadMeanwhile();

private:
    QTemporaryDir dir;
};

void TestPictureFiles::readAheadOrNot_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("saved");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("indexed bitmap") << "sky.bmp" << indexed() << false;
    QTest::newRow("translucent png") << "glass.png" << translucent() << true;
    QTest::newRow("missing") << "none.bmp" << QImage() << false;
}

void TestPictureFiles::readAheadOrNot() {
    QFETCH(QString, name);
    QFETCH(QImage, saved);
    QFETCH(bool, alpha);
    const QString file = dir.filePath(name);
    if (!saved.isNull())
        QVERIFY(saved.save(file));
    PictureFiles::readAhead(file, {"ico", "nosuchkind"}); // readers loaded for pictures later
    const QImage ahead = PictureFiles::read(file);
    const QImage now = PictureFiles::read(file); // the reading ahead was taken: read again
    for (const QImage& picture : {ahead, now}) {
        QCOMPARE(picture.isNull(), saved.isNull());
        QVERIFY(samePixels(picture, saved));
        QCOMPARE(picture.hasAlphaChannel(), alpha);
        if (!picture.isNull() && !alpha) // as a pixmap of the screen keeps it
            QCOMPARE(picture.format(), QImage::Format_RGB32);
    }
}

void TestPictureFiles::otherFilesAreReadMeanwhile() {
    const QString first = dir.filePath("first.bmp");
    const QString second = dir.filePath("second.png");
    QVERIFY(indexed().save(first));
    QVERIFY(translucent().save(second));
    PictureFiles::readAhead(first);
    QVERIFY(samePixels(PictureFiles::read(second), translucent()));
    QVERIFY(samePixels(PictureFiles::read(first), indexed()));
}

QTEST_MAIN(TestPictureFiles)
#include "test_picturefiles.moc"
