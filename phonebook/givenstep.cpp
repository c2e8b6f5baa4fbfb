// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "steps.h"

#include "engine/servername.h"

#include <QDir>
#include <QFileInfo>

namespace phonebook {

bool openGivenPhoneBook(const QString& given, AppState& state, const MessageFn& say) {
    // A server's phone book is no file: no directory to enter, the name as it was given.
    if (engine::isServerName(given))
        return openPhoneBook(given, QDir::currentPath(), state, say);
    const QFileInfo file(given);
    const QString directory = QDir::toNativeSeparators(file.absolutePath());
    // As if picked in the chooser: the file's directory shown and current, its bare name in the
    // name box. A directory that cannot be entered leaves the name whole, so that a file of the
    // same name where the program started is not taken for it.
    const QString name = QDir::setCurrent(directory)
                             ? file.fileName()
                             : QDir::toNativeSeparators(QDir::cleanPath(file.absoluteFilePath()));
    return openPhoneBook(name, directory, state, say);
}

} // namespace phonebook
