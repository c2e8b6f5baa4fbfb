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

// The error_code overloads used below do not throw for a system error; it arrives here, and a zero
// code means success.
std::optional<QString> describe(const std::error_code& error) {
    if (!error)
        return std::nullopt;
    return QString::fromLocal8Bit(error.message());
}

} // namespace

std::optional<QString> enterDirectory(const QString& directory) {
    std::error_code error;
    std::filesystem::current_path(fsPath(directory), error);
    return describe(error);
}

std::optional<QString> listingFailure(const QString& directory) {
    std::error_code error;
    // Constructing the iterator makes the system open the directory, which is the whole test; the
    // entries themselves are not used.
    std::filesystem::directory_iterator entries(fsPath(directory), error);
    return describe(error);
}
