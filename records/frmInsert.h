// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <memory>

class frmFind;

namespace Ui {
class frmInsert;
}

// The new-record dialog: adds one entry, typed into seven boxes, to the browser's full list.
// A missing telephone number or last name and a telephone number that another entry has
// are refused with a message and the dialog stays open with its texts.
class frmInsert : public QDialog {
    Q_OBJECT

public:
    explicit frmInsert(frmFind* browser);
    ~frmInsert() override;

private:
    void ok();
    bool addEntry();

    std::unique_ptr<Ui::frmInsert> ui;
    frmFind* m_browser;
};
