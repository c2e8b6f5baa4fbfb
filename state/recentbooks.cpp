// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "recentbooks.h"
#include "usersettings.h"

namespace {

const QString key = QStringLiteral("RecentPhoneBooks");

} // namespace

void RecentBooks::remember(const QString& book) {
    const auto settings = userSettings();
    QStringList books = settings->value(key).toStringList();
    books.removeAll(book);
    books.prepend(book);
    settings->setValue(key, books.mid(0, kept));
}

QStringList RecentBooks::list() {
    return userSettings()->value(key).toStringList();
}
