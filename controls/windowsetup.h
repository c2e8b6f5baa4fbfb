// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <Qt>

class QLabel;
class QWidget;

// Window positions and sizes are kept in twips, 15 to a pixel.
int twipsToPixels(int twips);

// How a window of the program stands. Every window has a title, a system menu and a close
// box, and a fixed size unless it is `resizable`; `extraFlags` adds to those (a minimize
// button, a platform hint).
struct WindowSetup {
    QPoint topLeftTwips;                 // on the screen, or from `relativeTo`'s top-left corner
    const QWidget* relativeTo = nullptr; // the window this one opens beside
    Qt::WindowFlags extraFlags = {};
    // Sized to their captions; a wrapping one keeps its width, a right-aligned one its right edge.
    QList<QLabel*> captionLabels = {};
    bool resizable = false;
};

// Sets up `window` as `setup` says and places it. Its font is the desktop's; where the
// desktop asks for a larger font than the layouts were drawn for, the window and its controls
// grow to match. A fixed window with a layout is held at the size its layout asks for; one
// without keeps the size it was designed with, so grown.
void setUpWindow(QWidget* window, const WindowSetup& setup);

// Moves `window` inside the available area of its screen (and shrinks it there, when it may be
// resized and is larger), so that no part of it, its frame included, is out of reach; only a
// window placed beyond the left edge on purpose stays so.
void keepInsideScreen(QWidget* window);

// A window's own font: the desktop's, at the size the layouts were drawn for, scaled.
QFont windowFont();

// Gives `window` the font `setUpWindow` gives it, before its controls are made: they are made
// in it instead of measured again when it changes, for a window whose opening is waited for.
void useWindowFont(QWidget* window);
