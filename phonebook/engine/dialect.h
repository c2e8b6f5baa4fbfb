#pragma once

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
    QString fromOnward;     // SQLite text from FROM to the end
    QString orderColumn;    // the first ORDER BY column when it is a plain field name
    bool ordered = false;   // it has an ORDER BY clause (always the last clause)

    QString sql() const { return QStringLiteral("SELECT ") + selectList + ' ' + fromOnward; }
};

// Fails with 3075, describing what it could not read.
Translation translate(const QString& text);

QString quoteIdentifier(const QString& name);

} // namespace engine
