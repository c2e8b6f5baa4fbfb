// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include "picturefiles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void PictureBox::setPictureFile(const QString& file) {
    m_pictureFile = file;
    setPicture(QPixmap::fromImage(PictureFiles::read(file)));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.drawPixmap(0, 0, m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // A label passes presses on to its parent; they are still not presses on this surface.
    if (childAt(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    emit mouseDown(event->button(), event->modifiers());
}
