// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "frmAbout.h"
#include "ui_frmAbout.h"

#include "controls/windowsetup.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QStringList>

namespace {

const QString authorName = QStringLiteral("Zelbo Marinakis");
const QString secondPersonName = QStringLiteral("Pirra Stavrou");
const QString homePage = QStringLiteral("http://www.example.com/zelbo/");
const QString streetLine = QStringLiteral("7 Olive Grove Street");
const QString townAndCountry = QStringLiteral("Patras, Greece");
const QString postalCode = QStringLiteral("265 00");

bool showAuthorNext = false;

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmAbout>()) {
    ui->setupUi(this);
    // Fixed dialog: no resizing, no minimize or maximize button; the close box acts as Ok. It
    // opens partly beyond the left edge of the screen, where it has always opened.
    setUpWindow(this, {.topLeftTwips = {-555, 1665}, .captionLabels = {ui->Label1, ui->Label4}});

    ui->Label3->setText(composeText().replace(messageLineBreak, QLatin1Char('\n')));
    ui->Label2->setText(authorName);
    ui->Picture1->setAccessibleName(authorName);
    connect(ui->Picture1, &PictureBox::mouseDown, this, &frmAbout::pictureMouseDown);
}

frmAbout::~frmAbout() = default;

QString frmAbout::composeText() {
    return QStringList{
        QStringLiteral("E-Mail: ") + contactEmail,
        QStringLiteral("Home page: ") + homePage,
        QStringLiteral("Home address:"),
        streetLine,
        townAndCountry,
        postalCode,
        QString(),
        QStringLiteral("If you ever use this program, sent me an email or a postcard or just "
                       "send me something :-)"),
    }
        .join(messageLineBreak);
}

bool frmAbout::pictureFlag() {
    return showAuthorNext;
}

void frmAbout::pictureMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    const Qt::KeyboardModifiers shiftAndCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    if (button != Qt::RightButton || (keys & shiftAndCtrl) != shiftAndCtrl)
        return; // Alt, held or not, makes no difference
    if (showAuthorNext) {
        ui->Picture1->setPicture(ui->Zelbo->pixmap());
        ui->Label2->setText(authorName);
    } else {
        ui->Picture1->setPicture(ui->Pirra->pixmap());
        ui->Label2->setText(secondPersonName);
    }
    ui->Picture1->setAccessibleName(ui->Label2->text());
    showAuthorNext = !showAuthorNext;
}
