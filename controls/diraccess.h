// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

// File-system access for the list controls. Each returns the system's own description of
// what went wrong, or nothing when all went well.

// Makes `directory` the process's current directory.
std::optional<QString> enterDirectory(const QString& directory);

// Whether the entries of `directory` can be read.
std::optional<QString> listingFailure(const QString& directory);
