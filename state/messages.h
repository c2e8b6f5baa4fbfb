// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

// Message boxes are chosen by a style number: buttons + icon + default-button flag, added
// together, and answer with the number of the button pressed.
namespace MsgStyle {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Stop = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int SecondDefault = 256;
} // namespace MsgStyle

namespace MsgResult {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgResult

// Lines inside a composed message are separated by a carriage return alone.
inline constexpr QChar messageLineBreak = QChar(13);

// Shows a message (text, style) and returns the button pressed. Steps that live below the
// widget layer take one of these, so that they can ask the user without knowing how.
using MessageFn = std::function<int(const QString& text, int style)>;
