// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "filechooser.h"

#include <functional>
#include <memory>

namespace Ui {
class frmNew;
}

// The create variant of the file chooser: its Ok step makes a new phone book, or, for work
// that makes one itself (a copy), is that work's own.
class frmNew : public FileChooser {
    Q_OBJECT
public:
    // Given the name box's text and the directory list's path; true when the dialog may close.
    using OkStep = std::function<bool(const QString& nameText, const QString& dirPath)>;

    explicit frmNew(QWidget* parent = nullptr, const QString& caption = {}, OkStep okStep = {});
    ~frmNew() override;

protected:
    bool runOkStep(const QString& nameText, const QString& dirPath) override;

private:
    std::unique_ptr<Ui::frmNew> ui;
    OkStep m_okStep;
};
