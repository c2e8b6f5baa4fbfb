// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "frmNew.h"
#include "ui_frmNew.h"

#include "controls/msgbox.h"
#include "phonebook/steps.h"
#include "state/appstate.h"

frmNew::frmNew(QWidget* parent, const QString& caption, OkStep okStep)
    : FileChooser(parent), ui(std::make_unique<Ui::frmNew>()), m_okStep(std::move(okStep)) {
    ui->setupUi(this);
    if (!caption.isEmpty())
        setWindowTitle(caption);
    attach({1995, 3225},
           {ui->Combo1, ui->Drive1, ui->Dir1, ui->File1, ui->Text1, ui->Command1, ui->Command2});
    // The caret stands before ".zdx", so that a name typed at once becomes "name.zdx".
    ui->Text1->setCursorPosition(0);
}

frmNew::~frmNew() = default;

bool frmNew::runOkStep(const QString& nameText, const QString& dirPath) {
    if (m_okStep)
        return m_okStep(nameText, dirPath);
    return phonebook::createPhoneBook(nameText, dirPath, appState(), MsgBox::over(this));
}
