// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "diraccess.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path fsPath(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

QString describe(const std::error_code& error) {
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

} // namespace

QString enterDirectory(const QString& directory) {
    std::error_code error;
    std::filesystem::current_path(fsPath(directory), error);
    return describe(error);
}

QString listingFailure(const QString& directory) {
    std::error_code error;
    std::filesystem::directory_iterator entries(fsPath(directory), error);
    return describe(error);
}
