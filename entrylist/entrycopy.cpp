// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "entrycopy.h"

#include "entrymodel.h"
#include "entryvcards.h"

#include <QMimeData>
#include <QRegularExpression>

namespace {

// Turns entries into what the clipboard carries. The title line and the entry lines pass through
// the same join, which first blanks tabs and breaks in each cell, so a field cannot shift the
// columns after it; a "\r\n" becomes two blanks.
QString cell(QString text) {
    static const QRegularExpression breaks(QStringLiteral("[\t\r\n]"));
    return text.replace(breaks, QStringLiteral(" "));
}

QString line(const std::function<QString(int column)>& column) {
    QStringList cells;
    for (int c = 0; c < EntryModel::ColumnCount; ++c)
        cells << cell(column(c));
    return cells.join('\t') + '\n';
}

} // namespace

QString entriesAsText(const QList<phonebook::Entry>& entries) {
    QString text = line(&EntryModel::columnTitle);
    for (const phonebook::Entry& entry : entries)
        text += line([&](int c) { return EntryModel::columnText(entry, c); });
    return text;
}

// The caller owns the returned object until it hands it on, as to the clipboard, which takes it
// over.
QMimeData* entriesMimeData(const QList<phonebook::Entry>& entries) {
    auto* data = new QMimeData;
    data->setText(entriesAsText(entries));
    const QByteArray cards = entriesAsVCards(entries);
    data->setData(QStringLiteral("text/vcard"), cards);
    data->setData(QStringLiteral("text/x-vcard"), cards);
    return data;
}
