// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "frmInsert.h"

#include "frmFind.h"
#include "recordmessages.h"
#include "ui_frmInsert.h"

#include "controls/boundtextbox.h"
#include "controls/datacontrol.h"
#include "controls/msgbox.h"
#include "controls/windowsetup.h"
#include "engine/enginefailure.h"
#include "engine/errors.h"
#include "engine/servername.h"
#include "phonebook/format.h"
#include "phonebook/slips.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QLabel>

frmInsert::frmInsert(frmFind* browser)
    : QDialog(browser), ui(std::make_unique<Ui::frmInsert>()), m_browser(browser) {
    ui->setupUi(this);
    // 1000 twips right of and below the browser's top-left corner, wherever it stands.
    setUpWindow(this, {.topLeftTwips = {1000, 1000},
                       .relativeTo = browser,
                       .captionLabels = findChildren<QLabel*>()});
    connect(ui->Command4, &QPushButton::clicked, this, &frmInsert::ok);
    connect(ui->Command5, &QPushButton::clicked, this, &QDialog::reject);
}

frmInsert::~frmInsert() = default;

void frmInsert::ok() {
    if (ui->txtTel->text().isEmpty() || ui->txtLastName->text().isEmpty()) {
        MsgBox::show(this, tr("Telephone Number and a Last Name fields cannot be NULL !"),
                     MsgStyle::Stop);
        ui->txtLastName->setFocus();
        return;
    }
    if (addEntry())
        accept();
}

bool frmInsert::addEntry() {
    engine::Recordset* entries = m_browser->Data1().Recordset();
    if (!entries) {
        showPhoneBookNotOpen(this);
        return false;
    }
    // Boxes never typed into leave their fields without a value.
    const std::pair<const BoundTextBox*, QString> fieldOf[] = {
        {ui->txtTel, phonebook::field::telephone},
        {ui->txtLastName, phonebook::field::lastName},
        {ui->txtFirstName, phonebook::field::firstName},
        {ui->txtAddress, phonebook::field::address},
        {ui->txtInfo, phonebook::field::info},
        {ui->txtOtherTel, phonebook::field::otherTelephones},
        {ui->txtEmail, phonebook::field::email},
    };
    // An empty first name is stored as one space, so that a search on first names still
    // finds the entry. The space goes into the entry only, never into the box: after a
    // refused save, a first name typed into the box must be stored as typed.
    const bool noFirstName = ui->txtFirstName->text().isEmpty();
    const auto failure = saveEntry(*entries, [&] {
        entries->AddNew();
        for (const auto& [box, field] : fieldOf)
            if (box == ui->txtFirstName && noFirstName)
                entries->SetValue(field, QStringLiteral(" "));
            else if (box->dataChanged())
                entries->SetValue(field, box->boxText());
    });
    if (!failure)
        return true;
    if (failure->Number == engine::Err::DuplicateKey) {
        MsgBox::show(this, tr("This telephone number already exists"), MsgStyle::Exclamation);
        ui->txtTel->setFocus();
    } else if (const auto plain = phonebook::editSlipMessage(
                   *failure,
                   {ui->txtTel->text(), {}, {}, engine::isServerName(appState().CurrentFile)})) {
        MsgBox::show(this, *plain, MsgStyle::Exclamation);
    } else {
        showEngineFailure(this, *failure);
    }
    return false;
}
