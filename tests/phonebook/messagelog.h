// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "state/messages.h"

#include <QList>
#include <QString>

// Stands in for the message boxes of a step: records each message and answers from a queue,
// or with OK when the queue is empty.
struct MessageLog {
    struct Shown {
        QString text;
        int style;
        bool operator==(const Shown&) const = default;
    };

    QList<Shown> shown;
    QList<int> answers;

    MessageFn fn() {
        return [this](const QString& text, int style) {
            shown.append({text, style});
            return answers.isEmpty() ? MsgResult::Ok : answers.takeFirst();
        };
    }
};

using Messages = QList<MessageLog::Shown>;

inline char* toString(const MessageLog::Shown& s) {
    return qstrdup(qPrintable(QStringLiteral("[%1] %2").arg(s.style).arg(s.text)));
}
