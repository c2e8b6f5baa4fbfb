// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

// The file that a name names, as an absolute path: a relative name is taken in the current
// directory. Handed to SQLite and Qt, it cannot be read as anything but that file: SQLite
// reads a name that starts with "file:" as a URI (a query string, an in-memory database),
// and Qt one that starts with ":" as a resource.
QString fileSystemPath(const QString& name);

} // namespace engine
