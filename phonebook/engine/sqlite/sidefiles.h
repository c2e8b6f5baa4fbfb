// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

// Refuses (3051, saying why) to let SQLite at the file at `path` while a journal lies beside
// it that SQLite would roll into the file but that may not be the file's own: a symbolic
// link, something other than a regular file, or a file owned by neither this user nor the
// file's owner. Anyone who can write to the directory could have put it there, and rolling it
// back would rewrite the file with whatever it holds.
void requireOwnSideFiles(const QString& path, const QString& name);

} // namespace engine
