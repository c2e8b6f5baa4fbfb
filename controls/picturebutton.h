// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>

// The three-dimensional picture button: a raised bevel with its picture (the button's icon,
// at iconSize) in the middle, pressed in while held down, and a dotted focus rectangle while
// it has the focus. It carries no caption; it clicks on the left button, on Space and on Enter.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
