// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "recentbooks.h"
#include "usersettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString key = QStringLiteral("RecentPhoneBooks");

} // namespace

void RecentBooks::remember(const AppState& state) {
    if (state.CurrentFile.isEmpty())
        return;
    const QString book = QDir::toNativeSeparators(
        QDir::cleanPath(QFileInfo(QDir(state.CurrentPath), state.CurrentFile).absoluteFilePath()));
    const auto settings = userSettings();
    QStringList books = settings->value(key).toStringList();
    books.removeAll(book);
    books.prepend(book);
    settings->setValue(key, books.mid(0, kept));
}

QStringList RecentBooks::list() {
    QStringList books = userSettings()->value(key).toStringList();
    books.removeIf([](const QString& book) { return !QFileInfo(book).isFile(); });
    return books;
}
