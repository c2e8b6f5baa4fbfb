// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "windowsetup.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

int twipsToPixels(int twips) {
    return qRound(twips / 15.0);
}

void setUpWindow(QWidget* window, const WindowSetup& setup) {
    window->setWindowFlags(window->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | setup.extraFlags);
    if (QLayout* layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        window->setFixedSize(window->size());
    for (QLabel* label : setup.captionLabels) {
        if (label->wordWrap())
            label->resize(label->width(), label->heightForWidth(label->width()));
        else
            label->adjustSize();
    }
    const QPoint offset(twipsToPixels(setup.topLeftTwips.x()),
                        twipsToPixels(setup.topLeftTwips.y()));
    window->move(setup.relativeTo ? setup.relativeTo->pos() + offset : offset);
}
