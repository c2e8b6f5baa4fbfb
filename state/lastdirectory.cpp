// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "lastdirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace {

const QString key = QStringLiteral("LastDirectory");

std::unique_ptr<QSettings> userSettings() {
    // On Linux $XDG_CONFIG_HOME/zelbo-directory/zelbo-directory.conf.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("zelbo-directory"),
                                       QStringLiteral("zelbo-directory"));
}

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
