// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "state/messages.h"

#include <QString>
#include <functional>

class QWidget;

// The program's message box: caption is always the application title, the text's carriage
// returns are line breaks, and a style number picks buttons, icon and default button.
class MsgBox {
public:
    static int show(QWidget* parent, const QString& text, int style);

    // A MessageFn that shows its boxes over `parent`.
    static MessageFn over(QWidget* parent);

    // Tests answer boxes through this instead of the real, modal box. Empty: real boxes.
    using Handler = std::function<int(QWidget* parent, const QString& text, int style)>;
    static void setHandler(Handler handler);
};
