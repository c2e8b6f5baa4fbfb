// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

// What "left exactly as it was" means for a file: its bytes, its modification time and the
// names beside it (so a journal left next to it shows).
struct FileSnapshot {
    QByteArray bytes;
    QDateTime modified;
    QStringList neighbours;

    static FileSnapshot of(const QString& path) {
        FileSnapshot s;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            s.bytes = file.readAll();
        const QFileInfo info(path);
        s.modified = info.lastModified();
        s.neighbours = info.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                            QDir::System);
        return s;
    }
};

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

#define VERIFY_UNCHANGED(path, before)                                                             \
    do {                                                                                           \
        const FileSnapshot after_ = FileSnapshot::of(path);                                        \
        QCOMPARE(after_.neighbours, (before).neighbours);                                          \
        QCOMPARE(after_.modified, (before).modified);                                              \
        QVERIFY2(after_.bytes == (before).bytes, "the file's bytes changed");                      \
    } while (false)
