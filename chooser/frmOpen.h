// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "filechooser.h"

#include <memory>

namespace Ui {
class frmOpen;
}

// The open variant of the file chooser: its Ok step opens an existing phone book, and
// however it closes it makes the lists' drive and directory current once more.
class frmOpen : public FileChooser {
    Q_OBJECT
public:
    explicit frmOpen(QWidget* parent = nullptr);
    ~frmOpen() override;

    void done(int result) override;

protected:
    bool runOkStep(const QString& nameText, const QString& dirPath) override;

private:
    std::optional<QString> enterShownDriveAndDirectory() const;

    std::unique_ptr<Ui::frmOpen> ui;
};
