// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

// A surface that shows its picture unscaled from its top-left corner over its background
// (the style sheet's background colour), clipped to its size, and reports mouse presses on
// its own surface. Presses on a child belong to the child, even when the child ignores them.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)
public:
    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    // The layouts name the picture by its file, whose suffix tells its kind.
    QString pictureFile() const { return m_pictureFile; }
    void setPictureFile(const QString& file);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    QString m_pictureFile;
};
