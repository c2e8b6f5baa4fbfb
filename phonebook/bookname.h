// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A phone book's name outside the steps that open it: a file's path, or a server's connection
// name (engine::isServerName), which is never a file and is never looked for on disk.
namespace phonebook {

// The name that reaches the same phone book again from anywhere: a server's as it stands, a
// file's as an absolute path, `name` taken in `directory` when it is relative.
QString bookName(const QString& directory, const QString& name);

// The name kept for the next run: a server's without its password, a file's as a clean
// absolute path.
QString keptName(const QString& directory, const QString& name);

// The name with no password in it, for the user's eyes and for what is kept: a server's without
// the password of its URI's user part and without any password keyword; a file's as it stands.
QString withoutPassword(const QString& name);

// `text` (an engine's description, say) with the name in it written without its password.
QString withoutPasswordIn(const QString& text, const QString& name);

// The name for the user's eyes: a server's without its password, a file's with the platform's
// separators.
QString shownName(const QString& name);

// Where a file made of the phone book's entries (an export, a PDF) is offered, and the name it
// is offered under, without suffix: a file's own directory and name; for a server's phone book
// the current directory and the phone book's name on the server.
QString outputDirectory(const QString& name);
QString outputBaseName(const QString& name);

// A file that is no longer there; a server's phone book is never taken for gone.
bool isGone(const QString& name);

} // namespace phonebook
