// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "picturebutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace {
constexpr int bevel = 2;      // width of the raised edge
constexpr int focusInset = 4; // the focus rectangle stands inside the bevel
} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(QSize(32, 32));
}

QSize PictureButton::sizeHint() const {
    return iconSize() + QSize(2 * (bevel + focusInset), 2 * (bevel + focusInset));
}

// Enter presses a focused button, as Space does.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunken = isDown() || isChecked();
    const QBrush face = palette().button();
    qDrawWinButton(&painter, rect(), palette(), sunken, &face);

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatioF(), mode);
    QRect place(QPoint(), picture.deviceIndependentSize().toSize());
    place.moveCenter(rect().center());
    if (sunken)
        place.translate(1, 1); // the picture sinks with the face
    painter.drawPixmap(place, picture);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(focusInset, focusInset, -focusInset, -focusInset);
        focus.backgroundColor = face.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
