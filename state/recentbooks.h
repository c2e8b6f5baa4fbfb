// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The phone books last created or opened, newest first, in the user's own configuration, for
// the File menu to offer again.
class RecentBooks {
public:
    static constexpr int kept = 5;

    // Puts `book` first: a name that opens it again from anywhere, with no password in it.
    static void remember(const QString& book);

    // Their names as kept, newest first.
    static QStringList list();
};
