// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmSearch;
}

// Collects the three search criteria into the application state: Ok stores the texts typed,
// Cancel empties them. Escape and the close box count as Cancel, so that a search never runs
// on criteria the user did not confirm this time.
class frmSearch : public QDialog {
    Q_OBJECT

public:
    explicit frmSearch(QWidget* browser);
    ~frmSearch() override;

    void reject() override;

private:
    void ok();

    std::unique_ptr<Ui::frmSearch> ui;
};
