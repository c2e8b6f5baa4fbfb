// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "windowsetup.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

int twipsToPixels(int twips) {
    return qRound(twips / 15.0);
}

namespace {

// Sized to its caption, a label grows to the right; a longer caption (in another language)
// must not carry it past its window's edge, so it then moves left as far as needed.
void keepInside(QLabel* label) {
    label->adjustSize();
    const QWidget* parent = label->parentWidget();
    const int overflow = parent ? label->geometry().right() - parent->rect().right() : 0;
    if (overflow > 0)
        label->move(qMax(0, label->x() - overflow), label->y());
}

} // namespace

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
            keepInside(label);
    }
    const QPoint offset(twipsToPixels(setup.topLeftTwips.x()),
                        twipsToPixels(setup.topLeftTwips.y()));
    window->move(setup.relativeTo ? setup.relativeTo->pos() + offset : offset);
}
