// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "filechooser.h"

#include <memory>

namespace Ui {
class frmNew;
}

// The create variant of the file chooser: its Ok step makes a new phone book.
class frmNew : public FileChooser {
    Q_OBJECT
public:
    explicit frmNew(QWidget* parent = nullptr);
    ~frmNew() override;

protected:
    bool runOkStep(const QString& nameText, const QString& dirPath) override;

private:
    std::unique_ptr<Ui::frmNew> ui;
};
