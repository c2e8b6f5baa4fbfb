// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

namespace interop {

// The encodings and separators a user picks from, named for people.
class CsvChoices {
    Q_DECLARE_TR_FUNCTIONS(CsvChoices)
public:
    struct Choice {
        QString value;
        QString label;
    };
    static QList<Choice> encodings();
    static QList<Choice> separators(); // the value is the separator itself
    // "Windows-1253 (Greek)", or the name itself for one not in the list
    static QString encodingLabel(const QString& encoding);
    static QString separatorLabel(QChar separator); // "semicolons"

    // A --separator value: ",", ";", "tab" (or a tab), "comma", "semicolon".
    static std::optional<QChar> separatorNamed(const QString& name);
};

} // namespace interop
