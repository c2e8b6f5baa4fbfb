// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayList>
#include <QImage>
#include <QString>

// Pictures read from their files as the kind their names give. The main window's picture can
// be read ahead on a thread of its own while the window system is reached, so that the window
// takes it decoded instead of decoding it itself. Both calls belong to the main thread.
class PictureFiles {
public:
    // Starts reading FILE on a thread; the next read() of it takes that reading's picture.
    // The thread then loads the readers of LATER_KINDS, for the pictures read next.
    static void readAhead(const QString& file, const QByteArrayList& laterKinds = {});
    // The picture in FILE, in the form a pixmap keeps it on the usual screens.
    static QImage read(const QString& file);
};
