// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include <QFileInfo>
#include <QImageReader>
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
    // Read as the kind its name gives, without asking every image plugin whether it knows the
    // content: that would load them all, and the main window is shown a few milliseconds
    // later for it.
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    setPicture(QPixmap::fromImage(reader.read()));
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
