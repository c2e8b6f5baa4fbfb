// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "windowsetup.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// The layouts were drawn for an 8-point font where a desktop without settings of its own
// gives 9 points; a desktop that asks for more gets a larger font and windows grown to match.
constexpr qreal designPointSize = 8;
constexpr qreal plainDesktopPointSize = 9;

qreal desktopScale() {
    const qreal desktop = QApplication::font().pointSizeF();
    return desktop > 0 ? desktop / plainDesktopPointSize : 1;
}

QSize scaled(QSize size, qreal factor) {
    return size == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) ? size
                                                           : (QSizeF(size) * factor).toSize();
}

// Grows the window's controls, and the window with them, for a larger font. Positions on the
// screen stay as they are; the controls keep their places relative to each other.
void scaleForm(QWidget* window, qreal factor) {
    QList<QWidget*> form{window};
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
        form.append(main->centralWidget());
    for (QWidget* container : form) {
        container->setMinimumSize(scaled(container->minimumSize(), factor));
        container->setMaximumSize(scaled(container->maximumSize(), factor));
        if (container->layout())
            continue;
        if (container != window)
            container->resize(scaled(container->size(), factor));
        for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && !form.contains(control))
                control->setGeometry(
                    QRectF(QPointF(control->pos()) * factor, QSizeF(control->size()) * factor)
                        .toRect());
    }
    if (!window->layout())
        window->resize(scaled(window->size(), factor));
}

// Before a window is shown its frame is not known: room for a title bar and borders.
QMargins frameAround(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (window->isVisible() && frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    return {border, window->fontMetrics().height() + 2 * border + 4, border, border};
}

} // namespace

// A window's position is its frame's; its size, its client area's. A window that its layout
// places partly beyond the screen's left edge stays there, its title bar within reach.
void keepInsideScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen();
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameAround(window);
    const QSize room = area.size().shrunkBy(frame);
    if (window->minimumSize() != window->maximumSize())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    const QSize outer = window->size().grownBy(frame);
    const int x = window->x();
    window->move(std::max(std::min(x, area.right() + 1 - outer.width()), std::min(x, area.left())),
                 std::clamp(window->y(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - outer.height())));
}

QFont windowFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(designPointSize * desktopScale());
    return font;
}

void useWindowFont(QWidget* window) {
    window->setFont(windowFont());
}

int twipsToPixels(int twips) {
    return qRound(twips / 15.0);
}

void setUpWindow(QWidget* window, const WindowSetup& setup) {
    window->setWindowFlags(window->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | setup.extraFlags);
    useWindowFont(window);
    // Qt gives the labels under a style sheet the desktop's font again when the window's flags
    // change; they take the window's, as the other controls do. A font of their own (in their
    // style sheet) still wins over it.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->testAttribute(Qt::WA_StyleSheet) && !label->testAttribute(Qt::WA_SetFont))
            label->setFont(window->font());
        // A label may show a file's name or an entry's text: never read as markup.
        label->setTextFormat(Qt::PlainText);
    }
    if (const qreal factor = desktopScale(); factor > 1)
        scaleForm(window, factor);
    if (setup.resizable) {
        // Its layout and the user size it.
    } else if (QLayout* layout = window->layout()) {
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
    keepInsideScreen(window);
}
