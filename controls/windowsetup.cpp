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
    if (QLayout* layout = window->layout()) {
        // Settled now, not while the window is being shown: a size that changes then makes
        // the window's place that of its client area, a title bar below where it belongs.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->activate();
    } else {
        window->setFixedSize(window->size());
    }
    for (QLabel* label : setup.captionLabels) {
        // A right-aligned label grows to the left, keeping the layout's right margin.
        const int right = label->geometry().right();
        if (label->wordWrap())
            label->resize(label->width(), label->heightForWidth(label->width()));
        else
            label->adjustSize();
        if (label->alignment() & Qt::AlignRight)
            label->move(right + 1 - label->width(), label->y());
    }
    const QPoint offset(twipsToPixels(setup.topLeftTwips.x()),
                        twipsToPixels(setup.topLeftTwips.y()));
    window->move(setup.relativeTo ? setup.relativeTo->pos() + offset : offset);
}
