// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QString>
#include <functional>

class QWidget;

// What a test does to a window it has shown: a typed column of a data table, so that a row
// names its gesture rather than a text that a chain of comparisons might not know.
using WindowAct = std::function<void(QWidget* window)>;
Q_DECLARE_METATYPE(WindowAct)

// The ways a user closes a window without its Ok.
enum class CloseBy { CancelButton, Escape, CloseBox };
Q_DECLARE_METATYPE(CloseBy)

// Closes `window` that way: a click on its button named `cancelButton`, Escape pressed on the
// widget that has the focus (the window itself when none has it), or its close box.
void closeWithoutOk(QWidget* window, CloseBy how, const QString& cancelButton);
WindowAct closingBy(CloseBy how, const QString& cancelButton);
