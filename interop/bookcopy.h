// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "importer.h"

#include <optional>

namespace interop {

// Copies every entry of a phone book into a new phone book made as the create step makes one,
// file or server alike, in one transaction: the new book stands with every entry or, cancelled
// or failed, is removed again. It never replaces a book or anything else that exists.
class BookCopy {
    Q_DECLARE_TR_FUNCTIONS(BookCopy)
public:
    static Summary run(const QString& source, const QString& target, const Progress& progress = {});
    // Why `target` may not be made as a copy of `source` (no name, the same book, a file that
    // exists); nothing when it may. A server book that exists is refused by the copy itself.
    static std::optional<QString> refusal(const QString& source, const QString& target);
};

} // namespace interop
