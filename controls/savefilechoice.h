// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// A file to write, chosen in the standard file dialog. It opens in `directory` with a name
// given, the suffix of the file type chosen is part of the name it returns, and a name that
// `refusal` forbids, or that `replaced` says stands for something that exists, is told or
// asked in the program's own message box (which shows names as they are) before the user
// chooses again.
class SaveFileChoice {
    Q_DECLARE_TR_FUNCTIONS(SaveFileChoice)
public:
    struct Type {
        QString filter; // "CSV (*.csv)"
        QString suffix; // "csv"
    };
    using Check = std::function<std::optional<QString>(const QString& file)>;

    QString title;
    QString directory;
    QString baseName; // the name given, without its suffix
    QList<Type> types;
    Check refusal;  // why the file must not be written
    Check replaced; // what writing it would replace

    struct Chosen {
        QString file;
        int type; // in `types`
    };
    // Nothing when the user cancels.
    std::optional<Chosen> choose(QWidget* parent) const;
};
