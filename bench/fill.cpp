// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fill.h"

#include "format.h"
#include "names.h"
#include "phonebookbuilder.h"

void fillDirectory(engine::Database& db, int entries) {
    benchdata::EntryGenerator generator(20240611);
    int added = 0;
    addEntries(db, [&]() -> std::optional<Entry> {
        if (added++ == entries)
            return std::nullopt;
        const benchdata::Entry e = generator.next();
        Entry fields = entry(e.lastName, e.firstName, e.telephone);
        if (!e.address.isEmpty())
            fields.insert(phonebook::field::address, e.address);
        if (!e.email.isEmpty())
            fields.insert(phonebook::field::email, e.email);
        return fields;
    });
}
