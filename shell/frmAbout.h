// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmAbout;
}

// The About box: the program's name and version, the author's picture and name, and how to
// reach the author. Right-clicking the picture with Shift and Ctrl held swaps in the second
// person and back.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    // The contact text, its lines separated by carriage returns.
    static QString composeText();
    // Which person the next gesture shows: true the author, false the second person. It lives
    // from one opening of the box to the next, for as long as the program runs.
    static bool pictureFlag();

private:
    void pictureMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys);

    std::unique_ptr<Ui::frmAbout> ui;
};
