// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookfile.h"

#include "engine/enginefailure.h"
#include "phonebook/bookname.h"
#include "phonebook/format.h"
#include "phonebook/trap.h"

namespace interop {

std::optional<QString> BookFile::open(const QString& book, bool readOnly,
                                      std::unique_ptr<engine::Database>& db) {
    bool isBook = false;
    if (const std::optional<engine::ErrorRecord> failure = engineFailure([&] {
            db = engine::Database::OpenDatabase(book, false, readOnly);
            isBook = phonebook::isPhoneBook(*db);
        })) {
        db.reset();
        // The window's words for a file of another kind, so that both say the same.
        return failure->Number == engine::Err::NotADatabase
                   ? phonebook::unrecognizedFormatText()
                   : phonebook::withoutPasswordIn(failure->Description, book);
    }
    if (isBook)
        return std::nullopt;
    db.reset();
    return tr("\"%1\" is not a telephone directory.").arg(phonebook::shownName(book));
}

} // namespace interop
