// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "formsettings.h"

#include <QDialog>
#include <QLabel>

// Dividing by 15.0 keeps the fraction for the rounding: 1000 twips are 66.67 pixels and give 67,
// where a whole-number division would give 66.
int twipsToPixels(int twips) {
    return qRound(twips / 15.0);
}

void settleForm(QDialog* form, Qt::WindowFlags extraButtons) {
    // This replaces all the window's flags, and Qt hides a visible window when they change, so
    // call it before the form is shown.
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | extraButtons);
    form->setFixedSize(form->size());
    for (QLabel* label : form->findChildren<QLabel*>())
        label->adjustSize();
}

void placeBesideBrowser(QWidget* dialog, const QWidget* browser) {
    const int offset = twipsToPixels(1000);
    dialog->move(browser->pos() + QPoint(offset, offset));
}
