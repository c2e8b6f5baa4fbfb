// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "overwrite.h"
#include <QCoreApplication>

#include "engine/database.h"
#include "engine/enginefailure.h"
#include "engine/filepath.h"

#include <QFile>
#include <QFileInfo>

namespace phonebook {

namespace {

bool heldByAnotherProgram(const QString& name) {
    const std::optional<engine::ErrorRecord> failure =
        engineFailure([&] { engine::Database::OpenDatabase(name, true)->Close(); });
    return failure &&
           (failure->Number == engine::Err::FileInUse || failure->Number == engine::Err::Locked);
}

} // namespace

std::optional<QString> deleteForOverwrite(const QString& name) {
    const QString path = engine::fileSystemPath(name);
    const QFileInfo file(path);
    // A link is removed itself, never what it points to; one that points nowhere is in the
    // way of the new file all the same.
    if (!file.exists() && !file.isSymLink())
        return std::nullopt; // gone meanwhile: nothing stands in the way
    if (file.isDir())
        return QCoreApplication::translate("phonebook", "it is a directory");
    if (file.isFile()) {
        if (!file.isWritable())
            return QCoreApplication::translate("phonebook", "it is read-only");
        if (heldByAnotherProgram(name))
            return QCoreApplication::translate("phonebook", "another program is using it");
    }
    QFile doomed(path);
    if (!doomed.remove())
        return doomed.errorString();
    return std::nullopt;
}

} // namespace phonebook
