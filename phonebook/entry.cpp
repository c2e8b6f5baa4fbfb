// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "entry.h"

#include "format.h"

#include "engine/recordset.h"

#include <QRegularExpression>
#include <array>
#include <utility>

namespace phonebook {

namespace {

using Member = QString Entry::*;

// Lets the rest of the program reach an entry's texts by field name. One table of names and member
// pointers serves value and setValue, while the names and sizes come from directoryFields;
// fromCurrentRow joins the two by setting each listed field from the record set.
Member memberOf(const QString& name) {
    // A new field in directoryFields needs a line here too: without one, setValue drops its text
    // silently and value gives an empty one.
    static const std::array<std::pair<const QString*, Member>, 7> members{{
        {&field::lastName, &Entry::lastName},
        {&field::firstName, &Entry::firstName},
        {&field::telephone, &Entry::telephone},
        {&field::otherTelephones, &Entry::otherTelephones},
        {&field::email, &Entry::email},
        {&field::address, &Entry::address},
        {&field::info, &Entry::info},
    }};
    for (const auto& [field, member] : members)
        if (*field == name)
            return member;
    return nullptr;
}

} // namespace

const QStringList& Entry::fieldNames() {
    static const QStringList names = [] {
        QStringList all;
        for (const FieldLayout& layout : directoryFields())
            if (layout.size > 0) // the entry number is the engine's, not the user's
                all << layout.name;
        return all;
    }();
    return names;
}

int Entry::sizeOf(const QString& field) {
    for (const FieldLayout& layout : directoryFields())
        if (layout.name == field)
            return layout.size;
    return 0;
}

Entry Entry::fromCurrentRow(const engine::Recordset& recordset) {
    Entry entry;
    // A Null value becomes an empty text through toString.
    for (const QString& field : fieldNames())
        entry.setValue(field, recordset.Value(field).toString());
    return entry;
}

QString Entry::value(const QString& field) const {
    const Member member = memberOf(field);
    return member ? this->*member : QString();
}

void Entry::setValue(const QString& field, const QString& text) {
    if (const Member member = memberOf(field))
        this->*member = text;
}

QString onOneLine(const QString& text) {
    // The spaces around a break and any blank lines go with it, so "12 \r\n\r\n 34" becomes "12,
    // 34". Trimming comes first, or a break at either end would leave a stray ", ".
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\r\n]+\\s*"));
    return text.trimmed().replace(lineBreaks, QStringLiteral(", ")).replace('\t', ' ');
}

} // namespace phonebook
