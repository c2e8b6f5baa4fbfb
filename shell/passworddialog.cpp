// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "passworddialog.h"
#include "ui_PasswordDialog.h"

#include "controls/windowsetup.h"

#include <QApplication>
#include <QPushButton>
#include <QThread>

// Prompts for a server password and hands back what was typed, or nothing when the dialog is
// cancelled. ask() runs the dialog on the application's thread and reads answer() once exec() has
// returned accepted, while the dialog still exists.
PasswordDialog::PasswordDialog(const DesktopPasswords::Request& request, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::PasswordDialog>()) {
    ui->setupUi(this);
    // The server's and user's names come from the phone book's name: plain text only.
    ui->lblServer->setText(request.user.isEmpty()
                               ? tr("The server %1 asks for a password.").arg(request.server)
                               : tr("The server %1 asks for the password of the user %2.")
                                     .arg(request.server, request.user));
    ui->lblRefused->setVisible(request.refused);
    ui->chkRemember->setVisible(request.canRemember);
    ui->txtPassword->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    QPushButton* ok = ui->buttons->button(QDialogButtonBox::Ok);
    // textChanged reports only later edits, so the starting state is set here; clearing the field
    // disables OK again.
    ok->setEnabled(false);
    connect(ui->txtPassword, &QLineEdit::textChanged, ok,
            [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setUpWindow(this, {.topLeftTwips = {1500, 1500}, .relativeTo = parent});
    ui->txtPassword->setFocus();
}

PasswordDialog::~PasswordDialog() = default;

DesktopPasswords::Answer PasswordDialog::answer() const {
    // isHidden() tells whether the box itself was hidden. isVisible() would be false here for any
    // child, since exec() has already closed the dialog, and the user's choice would be lost.
    return {ui->txtPassword->text(), !ui->chkRemember->isHidden() && ui->chkRemember->isChecked()};
}

std::optional<DesktopPasswords::Answer>
PasswordDialog::ask(const DesktopPasswords::Request& request) {
    std::optional<DesktopPasswords::Answer> answer;
    const auto show = [&] {
        QWidget* over = QApplication::activeModalWidget();
        PasswordDialog dialog(request, over ? over : QApplication::activeWindow());
        if (dialog.exec() == QDialog::Accepted)
            answer = dialog.answer();
    };
    // Widgets belong to the application's thread. A blocking queued call from that same thread
    // would deadlock, so it shows directly; from another thread, the wait keeps the captured
    // locals alive until the lambda has finished.
    if (QThread::currentThread() == qApp->thread())
        show();
    else
        QMetaObject::invokeMethod(qApp, show, Qt::BlockingQueuedConnection);
    return answer;
}
