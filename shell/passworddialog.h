// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "desktoppasswords.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class PasswordDialog;
}

// Asks for the password a server wants for a user, saying so plainly when the last one was
// refused, with the choice to keep it in the keyring where there is one. The password is
// typed blind and shown nowhere.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(const DesktopPasswords::Request& request, QWidget* parent);
    ~PasswordDialog() override;

    DesktopPasswords::Answer answer() const;

    // Shows the dialog over the window the user is in, from whichever thread the phone book is
    // opened on; nothing when it is cancelled.
    static std::optional<DesktopPasswords::Answer> ask(const DesktopPasswords::Request& request);

private:
    std::unique_ptr<Ui::PasswordDialog> ui;
};
