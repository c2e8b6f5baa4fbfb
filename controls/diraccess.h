// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// File-system access for the list controls. Each returns the system's own description of
// what went wrong, or an empty string when all went well.

// Makes `directory` the process's current directory.
QString enterDirectory(const QString& directory);

// Whether the entries of `directory` can be read.
QString listingFailure(const QString& directory);
