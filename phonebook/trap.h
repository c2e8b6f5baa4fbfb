// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/errors.h"
#include "state/messages.h"

#include <QString>
#include <exception>

// What the two Ok steps tell the user when a statement fails.
namespace phonebook {

struct Message {
    QString text;
    int style;
};

void tell(const MessageFn& say, const Message& message);

// "Unrecognized database format!": a file that is no database of the engine.
QString unrecognizedFormatText();

// 3043 and 3044 both mean that the name points nowhere reachable.
bool isInvalidPath(int number);
Message invalidPathMessage();

// A server that cannot be reached, refuses the user, is at its limits (connections, space, the
// time a statement may take), has no such database or phone book, or holds a query the engine
// cannot run there:
// the engine's description gives the server's reason in plain words, the name in it shown
// without its password.
bool isServerRefusal(int number);
Message serverRefusalMessage(const QString& name, const engine::ErrorRecord& record);

// "Error #<n>" CR description CR "E-Mail <contact> and report this error, please.", the
// form for the program's own failures, shown with an exclamation mark and the second button
// as default.
QString engineErrorReport(int number, const QString& description);
constexpr int engineErrorReportStyle =
    MsgStyle::OkOnly + MsgStyle::Exclamation + MsgStyle::SecondDefault;

// The message for an engine failure that a step does not map itself.
Message engineErrorMessage(const engine::ErrorRecord& record);

// A failure that carries no engine error record: `doing` says what the step was about.
Message unexpectedFailureMessage(const QString& doing, const std::exception& failure);

} // namespace phonebook
