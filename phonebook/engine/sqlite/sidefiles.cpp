// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "sidefiles.h"

#include "failure.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace engine {

namespace {

// Whether the user may trust a file owned by `owner` beside a file owned by `fileOwner`.
bool trustedOwner(uint owner, uint fileOwner) {
#ifdef Q_OS_UNIX
    return owner == uint(geteuid()) || owner == fileOwner;
#else
    Q_UNUSED(owner);
    Q_UNUSED(fileOwner);
    return true; // no owners to compare: the directory's permissions alone decide
#endif
}

} // namespace

void requireOwnSideFiles(const QString& path, const QString& name) {
    const QFileInfo file(path);
    // The rollback journal, and the log of a file that another program switched to WAL.
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        const QFileInfo side(path + suffix);
        if (!side.exists() && !side.isSymLink())
            continue;
        const bool foreign =
            side.isSymLink() || !side.isFile() ||
            !trustedOwner(side.ownerId(), file.exists() ? file.ownerId() : uint(-2));
        if (foreign)
            fail(Err::CannotOpen,
                 QStringLiteral("'%1' was not opened: the file '%2' beside it belongs to another "
                                "user or is no plain file, and opening would let it change the "
                                "phone book. Nothing has been changed.")
                     .arg(name, side.fileName()));
    }
}

} // namespace engine
