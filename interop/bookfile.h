// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "database.h"

#include <QCoreApplication>
#include <memory>

namespace interop {

// The phone book an import or export works on, opened shared so that the program may have it
// open meanwhile.
class BookFile {
    Q_DECLARE_TR_FUNCTIONS(BookFile)
public:
    // None, with `problem` set, when the file cannot be opened or is no phone book.
    static std::unique_ptr<engine::Database> open(const QString& book, bool readOnly,
                                                  QString* problem);
};

} // namespace interop
