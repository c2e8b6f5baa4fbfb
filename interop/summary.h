// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace interop {

// What an import, export or copy did: the user reads it in a window or on standard error.
class Summary {
    Q_DECLARE_TR_FUNCTIONS(Summary)
public:
    enum class Kind { Import, Export, Copy };
    struct Note {
        QString item; // "Card 3"
        QString who;  // the contact's name, when it has one
        QString why;
    };
    // A property or column that some cards or rows held and the phone book has no place for.
    struct LeftOut {
        QString what;
        int count = 0; // of the cards or rows that held it
    };

    explicit Summary(Kind kind) : m_kind(kind) {}

    int count = 0; // entries added, written or copied
    QList<Note> skipped;
    QList<Note> changed;
    QList<LeftOut> leftOut;
    QString howRead; // how a file whose form was guessed was read
    bool cancelled = false;
    QString failure; // the whole run failed: nothing was changed

    bool succeeded() const { return failure.isEmpty() && !cancelled; }
    // Every card or row went in whole.
    bool complete() const { return skipped.isEmpty() && leftOut.isEmpty(); }
    // Counts what one card or row held and could not keep, each name once.
    void countLeftOut(const QStringList& names);
    QString text() const;

    // The start of a value quoted in a note: a refused value may be of any length.
    static QString excerpt(const QString& value);
    // Notes listed in each part of the text; the rest are counted.
    static constexpr int listed = 50;

private:
    static QString noteLine(const Note& note);
    static void appendNotes(QStringList& lines, const QString& heading, const QList<Note>& notes);
    Kind m_kind;
};

} // namespace interop
