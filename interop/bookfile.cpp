// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookfile.h"

#include "format.h"
#include "trap.h"

namespace interop {

std::unique_ptr<engine::Database> BookFile::open(const QString& book, bool readOnly,
                                                 QString* problem) {
    try {
        auto db = engine::Database::OpenDatabase(book, false, readOnly);
        if (phonebook::isPhoneBook(*db))
            return db;
        *problem = tr("\"%1\" is not a telephone directory.").arg(book);
    } catch (const engine::EngineError& failure) {
        // The window's words for a file of another kind, so that both say the same.
        *problem = failure.record().Number == engine::Err::NotADatabase
                       ? phonebook::unrecognizedFormatText()
                       : failure.record().Description;
    }
    return nullptr;
}

} // namespace interop
