// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

// The engine's own sources, built into the loadable extension, reach SQLite through the table
// of functions the loading program hands over, not through a library of their own: the
// program that loads the extension may have SQLite built in.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
