// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "lastdirectory.h"
#include "usersettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString key = QStringLiteral("LastDirectory");

} // namespace

void LastDirectory::remember(const AppState& state) {
    if (state.CurrentFile.isEmpty())
        return;
    // The phone book's own directory: CurrentFile may be a path typed beside the directory shown.
    const QFileInfo book(QDir(state.CurrentPath), state.CurrentFile);
    userSettings()->setValue(key, QDir::toNativeSeparators(book.absolutePath()));
}

void LastDirectory::restore() {
    const QString directory = userSettings()->value(key).toString();
    if (!directory.isEmpty() && QFileInfo(directory).isDir())
        QDir::setCurrent(directory);
}
