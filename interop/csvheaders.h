// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace interop {

// What one column of a CSV file holds, by its header.
struct CsvColumn {
    enum class Role {
        Unknown,    // told as left out when it holds anything but `detail`, its empty value
        Field,      // one of the phone book's fields, by name (our own export)
        FamilyName, // the rest are the parts of a contact
        GivenName,
        FormattedName,
        Phone,         // a number of the kinds in `detail`
        NumberedPhone, // "Phone 1 - Value": its kinds are in the "Phone 1 - Label" column
        NumberedLabel, // "Phone 1 - Label", "Phone 1 - Type"
        Email,         // may hold several, separated by " ::: "
        Address,       // a whole address of the group in `detail` ("home", "work", "1")
        AddressPart,   // one part of it, joined with the others in column order
        Note,
        Extra,     // a property without a field ("ORG", "TITLE", "BDAY" ...) in `detail`
        BirthPart, // year, month or day of the birthday, in `detail`
        Categories,
        Silent // repeats what other columns say (an e-mail's display name, "File As")
    };
    Role role = Role::Unknown;
    QString detail;
};

// The headers the import knows: our own field names, the CSV layouts of the common webmail
// and desktop mail programs (old and current), and the same headers as Greek exports write
// them. Headers are matched without regard to case, accents or repeated spaces.
class CsvHeaders {
public:
    static CsvColumn columnFor(const QString& header);
};

} // namespace interop
