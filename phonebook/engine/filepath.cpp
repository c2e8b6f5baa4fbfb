// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "filepath.h"

#include <QDir>

namespace engine {

QString fileSystemPath(const QString& name) {
    // QDir takes a name that starts with ":" for an absolute resource path.
    const bool absolute = QDir::isAbsolutePath(name) && !name.startsWith(':');
    return QDir::cleanPath(absolute ? name : QDir::currentPath() + '/' + name);
}

} // namespace engine
