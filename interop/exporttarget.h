// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace interop {

// Where an export may write. It never writes over the phone book it reads (under any name or
// link) nor over anything but a regular file, and replaces an existing file only when the user
// has said so.
class ExportTarget {
    Q_DECLARE_TR_FUNCTIONS(ExportTarget)
public:
    // "-": standard output for an export, standard input for an import.
    static bool isStandardStream(const QString& file);
    // Why `file` must not be written by an export of `book`; nothing when it may be.
    static std::optional<QString> refusal(const QString& book, const QString& file);
    // What writing `file` would replace (a file that exists, the file a link names); nothing
    // for a new name.
    static std::optional<QString> replaced(const QString& file);
};

} // namespace interop
