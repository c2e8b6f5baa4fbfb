// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace interop {

// What an import or export did: the user reads it in a window or on standard error.
class Summary {
    Q_DECLARE_TR_FUNCTIONS(Summary)
public:
    enum class Kind { Import, Export };
    struct Note {
        QString item; // "Card 3"
        QString who;  // the contact's name, when it has one
        QString why;
    };

    explicit Summary(Kind kind) : m_kind(kind) {}

    int count = 0; // entries added, or written
    QList<Note> skipped;
    QList<Note> changed;
    bool cancelled = false;
    QString failure; // the whole run failed: nothing was changed

    bool succeeded() const { return failure.isEmpty() && !cancelled; }
    QString text() const;

private:
    static QString noteLine(const Note& note);
    Kind m_kind;
};

} // namespace interop
