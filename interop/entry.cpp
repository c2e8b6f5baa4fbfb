// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "entry.h"

#include "format.h"
#include "recordset.h"

namespace interop {

const QStringList& Entry::fieldNames() {
    static const QStringList names = [] {
        QStringList all;
        for (const phonebook::FieldLayout& layout : phonebook::directoryFields())
            if (layout.size > 0) // the entry number is the engine's, not the user's
                all << layout.name;
        return all;
    }();
    return names;
}

int Entry::sizeOf(const QString& field) {
    for (const phonebook::FieldLayout& layout : phonebook::directoryFields())
        if (layout.name == field)
            return layout.size;
    return 0;
}

Entry Entry::fromCurrentRow(const engine::Recordset& recordset) {
    Entry entry;
    for (const QString& field : fieldNames())
        entry.setValue(field, recordset.Value(field).toString());
    return entry;
}

} // namespace interop
