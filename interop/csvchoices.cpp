// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvchoices.h"

namespace interop {

// Holds the fixed lists behind the encoding and separator choices and turns values into labels or
// typed names into separators. The values stay the same in each language, while the labels go
// through `tr()`, so code should compare values and show labels.
QList<CsvChoices::Choice> CsvChoices::encodings() {
    return {{QStringLiteral("UTF-8"), tr("Unicode (UTF-8)")},
            {QStringLiteral("UTF-16LE"), tr("Unicode (UTF-16 little-endian)")},
            {QStringLiteral("UTF-16BE"), tr("Unicode (UTF-16 big-endian)")},
            {QStringLiteral("windows-1253"), tr("Windows-1253 (Greek)")},
            {QStringLiteral("ISO-8859-7"), tr("ISO-8859-7 (Greek)")},
            {QStringLiteral("windows-1252"), tr("Windows-1252 (Western European)")}};
}

QList<CsvChoices::Choice> CsvChoices::separators() {
    return {{QStringLiteral(","), tr("Comma")},
            {QStringLiteral(";"), tr("Semicolon")},
            {QStringLiteral("\t"), tr("Tab")}};
}

QString CsvChoices::encodingLabel(const QString& encoding) {
    // Encoding names differ in case between sources: "utf-8" finds "UTF-8" here.
    for (const Choice& choice : encodings())
        if (choice.value.compare(encoding, Qt::CaseInsensitive) == 0)
            return choice.label;
    return encoding;
}

QString CsvChoices::separatorLabel(QChar separator) {
    if (separator == ';')
        return tr("semicolons");
    if (separator == '\t')
        return tr("tabs");
    // The fallback as well as the comma's label: a null separator also gives "commas".
    return tr("commas");
}

std::optional<QChar> CsvChoices::separatorNamed(const QString& name) {
    // Lower case first, so "TAB" and "Semicolon" are accepted too; an empty name or "|" gives
    // nothing.
    const QString lower = name.toLower();
    if (lower == QLatin1String(",") || lower == QLatin1String("comma"))
        return QChar(',');
    if (lower == QLatin1String(";") || lower == QLatin1String("semicolon"))
        return QChar(';');
    if (lower == QLatin1String("\t") || lower == QLatin1String("tab"))
        return QChar('\t');
    return std::nullopt;
}

} // namespace interop
