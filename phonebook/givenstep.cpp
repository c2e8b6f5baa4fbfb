// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "steps.h"

#include <QDir>
#include <QFileInfo>

namespace phonebook {

bool openGivenPhoneBook(const QString& given, AppState& state, const MessageFn& say) {
    const QFileInfo file(given);
    const QString directory = QDir::toNativeSeparators(file.absolutePath());
    // A bare name or a full path names the same file once the file's directory is current;
    // a relative name with folders in it would not, so it is made absolute.
    const bool keepsItsMeaning = file.isAbsolute() || file.fileName() == given;
    const QString name = keepsItsMeaning
                             ? given
                             : QDir::toNativeSeparators(QDir::cleanPath(file.absoluteFilePath()));
    QDir::setCurrent(directory); // where the chooser would have left the user; may not exist
    return openPhoneBook(name, directory, state, say);
}

} // namespace phonebook
