// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "frmSearch.h"

#include "ui_frmSearch.h"

#include "controls/windowsetup.h"
#include "state/appstate.h"

#include <QLabel>

// Passes what the user types to frmFind::search through the shared AppState, not through a result
// of the dialog. Both ways out write all three criteria before the dialog closes, because the
// browser reads them as soon as exec() returns and does not look at exec()'s result.
frmSearch::frmSearch(QWidget* browser) : QDialog(browser), ui(std::make_unique<Ui::frmSearch>()) {
    ui->setupUi(this);
    // 1000 twips right of and below the browser's top-left corner, wherever it stands.
    setUpWindow(this, {.topLeftTwips = {1000, 1000},
                       .relativeTo = browser,
                       .captionLabels = findChildren<QLabel*>()});
    connect(ui->cmdOk, &QPushButton::clicked, this, &frmSearch::ok);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmSearch::reject);
}

frmSearch::~frmSearch() = default;

void frmSearch::ok() {
    AppState& state = appState();
    state.SearchLast = ui->txtLastName->text();
    state.SearchFirst = ui->txtFirstName->text();
    state.SearchTele = ui->txtTel->text();
    accept();
}

// Emptying the criteria is what cancels the search: without it, those of the previous search would
// still be in AppState and would run again.
void frmSearch::reject() {
    AppState& state = appState();
    state.SearchLast.clear();
    state.SearchFirst.clear();
    state.SearchTele.clear();
    QDialog::reject();
}
