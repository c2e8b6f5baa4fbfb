// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "contact.h"

#include "phonebook/entry.h"

#include <QCoreApplication>
#include <optional>

namespace interop {

// How a contact becomes a phone-book entry and back. An entry written out and read in again
// is the same entry: the other numbers keep their kinds as "cell: ..." lines, and what has
// no field of its own stays in Info as "ORG: ..." lines.
class ContactMapping {
    Q_DECLARE_TR_FUNCTIONS(ContactMapping)
public:
    struct Result {
        std::optional<phonebook::Entry> entry; // none: the contact cannot be an entry
        QString skipReason;
        QStringList changes; // what was changed to make it fit
    };

    static Result toEntry(const Contact& contact);
    static Contact toContact(const phonebook::Entry& entry);
};

} // namespace interop
