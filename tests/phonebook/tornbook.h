// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebookbuilder.h"

#include "phonebook/format.h"
#include <QFile>

// Entries enough for some pages of the table, so that a page out of place leaves a b-tree
// unsound.
inline QList<Entry> entriesOverPages() {
    QList<Entry> entries;
    for (int i = 0; i < 300; ++i) {
        Entry e = entry(QStringLiteral("Name %1").arg(i), {}, QString::number(i));
        e.insert(phonebook::field::info, QString(150, QChar('a' + i % 26)));
        entries << e;
    }
    return entries;
}

// The file's last page written over the one before it, its header as it was, as a journal
// damaged beyond what a sync promises leaves it: the header and the catalogue are sound, a
// b-tree is not.
inline void tearLastPage(const QString& file) {
    QFile torn(file);
    if (!torn.open(QIODevice::ReadWrite))
        return;
    const QByteArray bytes = torn.readAll();
    const int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
    const qsizetype last = bytes.size() - pageSize;
    torn.seek(last - pageSize);
    torn.write(bytes.mid(last, pageSize));
}
