// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/database.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

namespace interop {

// The phone book an import or export works on, opened shared so that the program may have it
// open meanwhile.
class BookFile {
    Q_DECLARE_TR_FUNCTIONS(BookFile)
public:
    // The phone book in `db`; why it cannot be opened or is no phone book, or nothing.
    static std::optional<QString> open(const QString& book, bool readOnly,
                                       std::unique_ptr<engine::Database>& db);
};

} // namespace interop
