// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QDialog;
class QWidget;

// Window positions and sizes are kept in twips, 15 to a pixel.
int twipsToPixels(int twips);

// A fixed-size window with a title, a system menu and a close box, plus `extraButtons`;
// its labels take the size of their captions.
void settleForm(QDialog* form, Qt::WindowFlags extraButtons = {});

// The dialogs of the browser open 1000 twips right of and below its top-left corner.
void placeBesideBrowser(QWidget* dialog, const QWidget* browser);
