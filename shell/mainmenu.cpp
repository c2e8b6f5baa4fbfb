// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "mainmenu.h"
#include "ui_MainMenu.h"

#include "appstate.h"
#include "frmAbout.h"
#include "frmList.h"
#include "messages.h"
#include "msgbox.h"
#include "picturefiles.h"
#include "plaintext.h"
#include "windowsetup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QScopeGuard>
#include <QShortcut>

MainMenu::MainMenu(Windows shown, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainMenu>()), windows(std::move(shown)) {
    useWindowFont(this); // the program's start waits for its controls
    ui->setupUi(this);
    // The program's icon, on every window and handed to the desktop.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.ico")));

    // Fixed single border: no resizing and no maximize button; minimize and close stay. The
    // label of the current file keeps its designed size.
    setUpWindow(this, {.topLeftTwips = {3510, 2925},
                       .extraFlags = Qt::WindowMinimizeButtonHint,
                       .captionLabels = {ui->Label1, ui->Label5, ui->Label2, ui->Label4}});
    // The picture buttons carry no caption: each is named by the label beside it.
    ui->SSCommand2->setAccessibleName(ui->Label5->text());
    ui->SSCommand1->setAccessibleName(ui->Label2->text().trimmed());
    ui->SSCommand3->setAccessibleName(ui->Label4->text());

    connect(ui->smuNew, &QAction::triggered, this, [this] { runFileStep(windows.newDirectory); });
    connect(ui->smuOpen, &QAction::triggered, this, [this] { runFileStep(windows.openDirectory); });
    connect(ui->smuImport, &QAction::triggered, this, [this] {
        onCurrentPhoneBook(windows.importEntries);
        if (list)
            list->refresh(); // it shows the entries that came in
    });
    connect(ui->smuExport, &QAction::triggered, this,
            [this] { onCurrentPhoneBook(windows.exportEntries); });
    connect(ui->SSCommand2, &QAbstractButton::clicked, ui->smuOpen, &QAction::trigger);
    connect(ui->SSCommand1, &QAbstractButton::clicked, this, [this] { browse(); });
    connect(ui->smuList, &QAction::triggered, this, &MainMenu::showList);
    connect(ui->SSCommand3, &QAbstractButton::clicked, this, &QWidget::close);
    connect(ui->smuExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->mnuAbout, &QAction::triggered, this, &MainMenu::about);
    connect(ui->centralwidget, &PictureBox::mouseDown, this, &MainMenu::surfaceMouseDown);

    // The exit button is the window's cancel button: Escape presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, ui->SSCommand3, &QAbstractButton::click);
}

MainMenu::~MainMenu() = default;

void MainMenu::readPictureAhead() {
    // The surface's, in the layout; then the reader of the buttons' and the window's icons.
    PictureFiles::readAhead(QStringLiteral(":/pictures/sky.bmp"), {"ico"});
}

// Unloading the main window ends the program at once, without a question.
void MainMenu::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

void MainMenu::runFileStep(const ShowWindow& step) {
    // Created, opened, cancelled or failed: the label shows the current phone book afterwards.
    const auto afterwards = qScopeGuard([this] {
        showCurrentFile();
        if (list)
            list->load(appState().CurrentPath, appState().CurrentFile);
    });
    // The chooser opens the file exclusively, which the list's hold on it would refuse.
    if (list)
        list->release();
    step(this);
}

bool MainMenu::refuseWithoutPhoneBook() {
    if (!appState().CurrentFile.isEmpty())
        return false;
    MsgBox::show(this, tr("You must open a Telephone Directory First"), MsgStyle::Information);
    return true;
}

void MainMenu::onCurrentPhoneBook(const ShowWindow& step) {
    if (!refuseWithoutPhoneBook())
        step(this);
}

// A name too long for the line keeps its start and its end, with an ellipsis between; the
// whole path is in the tooltip.
void MainMenu::showCurrentFile() {
    const AppState& state = appState();
    QLabel* line = ui->Label3;
    line->ensurePolished(); // its font comes from its style sheet
    line->setText(
        line->fontMetrics().elidedText(state.CurrentFile, Qt::ElideMiddle, line->width()));
    const QString path =
        state.CurrentFile.isEmpty()
            ? QString()
            : QDir::toNativeSeparators(QDir(state.CurrentPath).absoluteFilePath(state.CurrentFile));
    line->setToolTip(plainToolTip(path));
    line->setAccessibleDescription(path);
}

void MainMenu::browse(const QByteArray& startAt) {
    if (refuseWithoutPhoneBook())
        return;
    hide();
    // However the browser ends, even by a failure, the program must not stay invisible; the
    // list, which took no input meanwhile, shows what the browser changed.
    const auto showAgain = qScopeGuard([this] {
        show();
        if (list)
            list->refresh();
    });
    windows.browse(this, startAt);
}

void MainMenu::showList() {
    if (list) {
        list->raise();
        list->activateWindow();
        return;
    }
    if (refuseWithoutPhoneBook())
        return;
    list = new frmList(this);
    connect(list, &frmList::openInBrowser, this, &MainMenu::browse);
    if (!list->load(appState().CurrentPath, appState().CurrentFile)) {
        list->close();
        return;
    }
    list->show();
}

void MainMenu::about() {
    frmAbout box(this);
    box.exec();
}

void MainMenu::surfaceMouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton)
        about();
}
