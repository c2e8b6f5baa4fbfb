// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace phonebook {

// Deletes the file that a new phone book is to replace. A file that the platform would
// refuse to delete elsewhere (a directory, a read-only file, a file another program holds
// open) is refused here too, so the user's choice behaves alike everywhere. Returns why the
// file was not deleted; nothing on success. A refused or failed deletion changes no file.
std::optional<QString> deleteForOverwrite(const QString& name);

} // namespace phonebook
