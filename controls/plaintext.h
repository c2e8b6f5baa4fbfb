// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Texts from a phone book, a file name or the system are only text. Qt takes a tooltip that
// looks like markup for rich text (and loads the file an <img> names), and a window title's
// "[*]" for the place of its modified mark; these keep such texts as they are.

// A tooltip that shows `text` as it is; none for an empty text.
QString plainToolTip(const QString& text);
// A window title that shows `text` as it is.
QString plainWindowTitle(const QString& text);
