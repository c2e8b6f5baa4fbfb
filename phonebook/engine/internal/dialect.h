// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "condition.h"

#include <QString>
#include <QStringList>

namespace engine {

// A query of the engine's dialect read into SQLite's: an optional "PARAMETERS a TEXT, ...;"
// head, then one SELECT over one table. Bare and [bracketed] names become quoted identifiers
// (so "Primary", [E-Mail] and names with spaces work), declared parameters become bound
// ":name" parameters, "..." texts become '...' texts and "&" joins texts. Nothing is ever
// pasted in: values only reach SQLite through bound parameters.
struct Translation {
    QStringList parameters; // as declared
    QString table;          // the one table after FROM
    QString selectList;     // SQLite text of the columns
    QString where;          // SQLite text of the condition; empty without WHERE
    QStringList whereNames; // the names the condition reads (fields, as written), once each
    Condition condition;    // the same read as LIKE tests, when it is only those
    // Or as a bound and LIKE tests.
    std::optional<BoundedCondition> bounded;
    QStringList orderTerms; // SQLite text of each ORDER BY term
    QString orderColumn;    // the first ORDER BY term when it is a plain field name
};

// Fails with 3075, describing what it could not read.
Translation translate(const QString& text);

QString quoteIdentifier(const QString& name);

} // namespace engine
