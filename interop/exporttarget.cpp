// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "exporttarget.h"

#include "engine/servername.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace interop {

namespace {

std::filesystem::path nativePath(const QString& name) {
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(name).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// The same file by device and inode (by file id on Windows), whatever names or links lead to it.
bool sameFile(const QString& one, const QString& other) {
    std::error_code unknown;
    return std::filesystem::equivalent(nativePath(one), nativePath(other), unknown);
}

QString shown(const QString& file) {
    return QDir::toNativeSeparators(file);
}

} // namespace

bool ExportTarget::isStandardStream(const QString& file) {
    return file == QLatin1String("-");
}

std::optional<QString> ExportTarget::refusal(const QString& book, const QString& file) {
    if (isStandardStream(file))
        return std::nullopt;
    const QFileInfo target(file); // a link's target, as the writing would follow it
    // A server's phone book is no file, even where a file bears its name.
    if (!engine::isServerName(book) && sameFile(book, file))
        return tr("\"%1\" is the phone book itself: choose another file.").arg(shown(file));
    if (target.isDir())
        return tr("\"%1\" is a folder.").arg(shown(file));
    if (target.exists() && !target.isFile())
        return tr("\"%1\" is not a plain file (a device, a pipe or a socket).").arg(shown(file));
    return std::nullopt;
}

std::optional<QString> ExportTarget::replaced(const QString& file) {
    if (isStandardStream(file))
        return std::nullopt;
    const QFileInfo target(file);
    if (target.isSymLink())
        return tr("\"%1\" is a link to \"%2\".").arg(shown(file), shown(target.symLinkTarget()));
    if (target.exists())
        return tr("\"%1\" exists already.").arg(shown(file));
    return std::nullopt;
}

} // namespace interop
