// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "schema.h"

#include "constants.h"
#include "dialect.h"
#include "failure.h"
#include "greek.h"

namespace engine {

namespace {
// Lengths are counted in UTF-16 units, so a character outside the basic plane takes two of the 64.
constexpr qsizetype longestName = 64;
constexpr int defaultTextSize = 50;
constexpr int largestTextSize = 255;
constexpr int longSize = 4;
} // namespace

void requireValidName(const QString& name, const QString& kind) {
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](QChar c) {
        // A dot in a table name would also mislead failDuplicate, which splits SQLite's
        // "table.column" at the first dot.
        return c.category() == QChar::Other_Control || QStringLiteral(".![]\"`").contains(c);
    });
    if (name.isEmpty() || name.size() > longestName || name.startsWith(' ') || badCharacter)
        fail(Err::InvalidName, QStringLiteral("'%1' is not a valid %2 name.").arg(name, kind));
}

int defaultSize(int type) {
    return type == dbText ? defaultTextSize : (type == dbLong ? longSize : 0);
}

QString columnDefinition(const Field& field) { // a long or a text field
    const QString column = quoteIdentifier(field.Name);
    if (field.Type == dbLong) {
        // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY. Required is not consulted
        // here, as such a column never holds NULL.
        if (field.Attributes & dbAutoIncrField)
            return column + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
        return column +
               (field.Required ? QStringLiteral(" INTEGER NOT NULL") : QStringLiteral(" INTEGER"));
    }
    if (field.Attributes & dbAutoIncrField)
        fail(Err::InvalidArgument,
             QStringLiteral("Only a long field can be auto-increment, not '%1'.").arg(field.Name));
    // A size of 0 is refused, not replaced by defaultSize's 50, so the caller has to fill it in
    // first.
    if (field.Size < 1 || field.Size > largestTextSize)
        fail(Err::InvalidArgument,
             QStringLiteral("The size of the text field '%1' must be 1 to %2.")
                 .arg(field.Name)
                 .arg(largestTextSize));
    QString definition = column + QStringLiteral(" TEXT COLLATE ") + greekCollation;
    if (field.Required)
        definition += QStringLiteral(" NOT NULL");
    // For a field Telephone of size 20 the constraint is named size:Telephone and tests length <=
    // 20. A NULL passes, because SQLite fails a CHECK only on a false result; NOT NULL alone keeps
    // it out.
    definition += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                      .arg(quoteIdentifier("size:" + field.Name), column)
                      .arg(field.Size);
    // failConstraint looks for this exact prefix, so the two spellings must change together.
    if (!field.AllowZeroLength)
        definition += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) > 0)")
                          .arg(quoteIdentifier("zerolength:" + field.Name), column);
    return definition;
}

} // namespace engine
