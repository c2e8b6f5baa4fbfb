// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "frmOpen.h"
#include "ui_frmOpen.h"

#include "controls/diraccess.h"
#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/msgbox.h"
#include "engine/servername.h"
#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QDir>

frmOpen::frmOpen(QWidget* parent) : FileChooser(parent), ui(std::make_unique<Ui::frmOpen>()) {
    ui->setupUi(this);
    attach({1995, 3195},
           {ui->Combo1, ui->Drive1, ui->Dir1, ui->File1, ui->Text1, ui->cmdOK, ui->Command2});
}

frmOpen::~frmOpen() = default;

bool frmOpen::runOkStep(const QString& nameText, const QString& dirPath) {
    return phonebook::openPhoneBook(nameText, dirPath, appState(), MsgBox::over(this));
}

// Every close runs this. After a successful open its failure is a failure of the open step,
// which leaves the dialog open (the phone book opened stays current), so that the user can
// pick a directory that exists; Cancel and the close box are told and close all the same.
// A phone book opened on a server leaves the drive and the directory as they were.
void frmOpen::done(int result) {
    if (result == Accepted && engine::isServerName(appState().CurrentFile)) {
        FileChooser::done(result);
        return;
    }
    if (const auto failure = enterShownDriveAndDirectory()) {
        MsgBox::show(this,
                     tr("The directory %1 cannot be made the current directory: %2")
                         .arg(QDir::toNativeSeparators(ui->Dir1->path()), *failure),
                     MsgStyle::Exclamation);
        if (result == Accepted)
            return;
    }
    FileChooser::done(result);
}

std::optional<QString> frmOpen::enterShownDriveAndDirectory() const {
    // A directory on no volume of the list (a network share) has no drive to make current.
    const Volume drive = ui->Drive1->drive();
    if (!drive.root.isEmpty())
        if (auto failure = enterDirectory(currentDirectoryOf(drive)))
            return failure;
    return enterDirectory(ui->Dir1->path());
}
