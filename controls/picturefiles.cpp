// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "picturefiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <future>

namespace {

struct Ahead {
    QString file;
    std::future<QImage> picture;
};

Ahead& ahead() {
    static Ahead reading;
    return reading;
}

QImage readNow(const QString& file) {
    // As the kind its name gives, without asking every image plugin whether it knows the
    // content: that would load them all.
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    // A pixmap of a screen of 24 or 32 bits keeps an opaque picture so, and then takes it as
    // it is instead of converting it.
    if (!picture.isNull() && !picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_RGB32);
    return picture;
}

// Makes the reader of pictures of KIND ready, loading its plugin if it has one.
void loadReader(const QByteArray& kind) {
    QBuffer nothing;
    QImageReader reader(&nothing, kind);
    reader.setAutoDetectImageFormat(false);
    reader.canRead();
}

} // namespace

void PictureFiles::readAhead(const QString& file, const QByteArrayList& laterKinds) {
    // The list of image plugins is made here, where the application's own plugin folder is
    // known: made on the thread, it would read the library paths while the next application
    // object resets them. A bitmap's handler is Qt's own: asking for it loads no plugin.
    loadReader(QFileInfo(file).suffix().toLatin1());
    ahead() = {file, std::async(std::launch::async, [file, laterKinds] {
                   QImage picture = readNow(file);
                   for (const QByteArray& kind : laterKinds)
                       loadReader(kind);
                   return picture;
               })};
}

QImage PictureFiles::read(const QString& file) {
    Ahead& reading = ahead();
    if (reading.picture.valid() && reading.file == file)
        return reading.picture.get();
    return readNow(file);
}
