// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// While alive, every message box is answered from a script instead of being shown, and
// recorded. With no answer queued, a box is answered with its default button.
class ScriptedMessages {
public:
    struct Shown {
        QString text;
        int style;
    };

    ScriptedMessages();
    ~ScriptedMessages();

    void answer(int result) { m_answers.append(result); }
    // Called when a box is shown, before it is answered (to check focus, files, ...).
    void onShow(std::function<void(const Shown&)> hook) { m_hook = std::move(hook); }

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<int> m_answers;
    QList<Shown> m_shown;
    std::function<void(const Shown&)> m_hook;
};

// The button a box of this style presses on Enter.
int defaultAnswer(int style);
