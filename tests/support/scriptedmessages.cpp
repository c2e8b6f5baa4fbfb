// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "scriptedmessages.h"

#include "controls/msgbox.h"
#include "state/messages.h"

#include <QStringList>

// Answers message boxes in place of a user: the handler records each box, runs the hook, then
// takes the next queued answer, or defaultAnswer's when none is queued.
int defaultAnswer(int style) {
    const bool second = style & MsgStyle::SecondDefault;
    switch (style & 7) {
    case MsgStyle::YesNo:
        return second ? MsgResult::No : MsgResult::Yes;
    case MsgStyle::RetryCancel:
        return second ? MsgResult::Cancel : MsgResult::Retry;
    case 1:
        return second ? MsgResult::Cancel : MsgResult::Ok;
    default:
        return MsgResult::Ok;
    }
}

ScriptedMessages::ScriptedMessages() {
    MsgBox::setHandler([this](QWidget*, const QString& text, int style) {
        m_shown.append({text, style});
        if (m_hook)
            m_hook(m_shown.last());
        // Read after the hook has run, so an answer queued by the hook can serve this same box.
        return m_answers.isEmpty() ? defaultAnswer(style) : m_answers.takeFirst();
    });
}

ScriptedMessages::~ScriptedMessages() {
    // The handler captures `this`, so it must not outlive the object.
    MsgBox::setHandler({});
}

QStringList ScriptedMessages::texts() const {
    QStringList out;
    for (const Shown& s : m_shown)
        out.append(s.text);
    return out;
}
