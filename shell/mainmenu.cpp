// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "mainmenu.h"
#include "ui_MainMenu.h"

#include "connectiondescription.h"
#include "frmAbout.h"

#include "controls/msgbox.h"
#include "controls/picturefiles.h"
#include "controls/plaintext.h"
#include "controls/windowsetup.h"
#include "engine/servername.h"
#include "entrylist/frmList.h"
#include "phonebook/bookname.h"
#include "state/appstate.h"
#include "state/messages.h"
#include "state/recentbooks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScopeGuard>
#include <QTimer>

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
    connect(ui->smuCopy, &QAction::triggered, this,
            [this] { onCurrentPhoneBook(windows.copyBook); });
    connect(ui->SSCommand2, &QAbstractButton::clicked, ui->smuOpen, &QAction::trigger);
    connect(ui->SSCommand1, &QAbstractButton::clicked, this, [this] { browse(); });
    connect(ui->smuList, &QAction::triggered, this, &MainMenu::showList);
    connect(ui->SSCommand3, &QAbstractButton::clicked, this, &QWidget::close);
    connect(ui->smuExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->mnuFile, &QMenu::aboutToShow, this, &MainMenu::listRecentBooks);
    setAcceptDrops(true);
    ui->mnuFile->setToolTipsVisible(true); // a recent book's whole path
    connect(ui->mnuAbout, &QAction::triggered, this, &MainMenu::about);
    connect(ui->centralwidget, &PictureBox::mouseDown, this, &MainMenu::surfaceMouseDown);
    // No key presses the exit button: a stray Escape must not end the program.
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

void MainMenu::openHandedFile(const QString& file) {
    if (QWidget* busy = QApplication::activeModalWidget()) {
        handedFile = file;
        busy->raise();
        busy->activateWindow();
        MsgBox::show(busy,
                     tr("%1 will be opened when you return to the main window.")
                         .arg(phonebook::shownName(file)),
                     MsgStyle::Information);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    openFile(file);
}

namespace {

// The one local file a drop carries; empty for none, or for several.
QString droppedFile(const QMimeData* data) {
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

} // namespace

MainMenu::Dropped MainMenu::droppedOn(const QWidget* target, const QMimeData* data) const {
    const QString suffix = QFileInfo(droppedFile(data)).suffix().toLower();
    if (suffix == QLatin1String("zdx") && target == this)
        return Dropped::PhoneBook;
    if (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard") ||
        suffix == QLatin1String("csv"))
        return Dropped::Contacts;
    return Dropped::Nothing;
}

// Every move over the window is a question of its own: what the enter took is taken again.
void MainMenu::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void MainMenu::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedOn(this, event->mimeData()) != Dropped::Nothing)
        event->acceptProposedAction();
}

void MainMenu::dropEvent(QDropEvent* event) {
    takeDrop(this, event);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* moving = static_cast<QDragMoveEvent*>(event);
        if (droppedOn(list, moving->mimeData()) != Dropped::Nothing)
            moving->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop)
        return takeDrop(list, static_cast<QDropEvent*>(event));
    return false;
}

bool MainMenu::takeDrop(QWidget* target, QDropEvent* event) {
    const Dropped what = droppedOn(target, event->mimeData());
    if (what == Dropped::Nothing)
        return false;
    event->acceptProposedAction();
    // The program the file came from waits until the drop is taken: the work runs after.
    QTimer::singleShot(
        0, this,
        [this, what, file = droppedFile(event->mimeData()), over = QPointer<QWidget>(target)] {
            if (what == Dropped::PhoneBook) {
                openFile(file);
                return;
            }
            QWidget* parent = over ? over.data() : this;
            if (refuseWithoutPhoneBook(parent))
                return;
            windows.importFile(parent, file);
            if (list)
                list->refresh(); // it shows the entries that came in
        });
    return true;
}

void MainMenu::openFile(const QString& file) {
    runFileStep([this, file](QWidget* parent) { windows.openFile(parent, file); });
}

void MainMenu::listRecentBooks() {
    qDeleteAll(std::exchange(recentEntries, {}));
    QStringList books = RecentBooks::list();
    books.removeIf(phonebook::isGone);
    if (books.isEmpty())
        return;
    QMenu* menu = ui->mnuFile;
    const QList<QAction*> entries = menu->actions();
    QAction* beforeExit = entries.at(entries.indexOf(ui->smuExit) - 1); // the separator
    recentEntries.append(menu->insertSeparator(beforeExit));
    for (qsizetype i = 0; i < books.size(); ++i) {
        const QString& book = books.at(i);
        const QString shown =
            fontMetrics().elidedText(book, Qt::ElideMiddle, fontMetrics().averageCharWidth() * 60);
        auto* entry = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown).replace(QLatin1Char('&'), "&&")),
            menu);
        entry->setToolTip(plainToolTip(book));
        connect(entry, &QAction::triggered, this, [this, book] { openFile(book); });
        menu->insertAction(beforeExit, entry);
        recentEntries.append(entry);
    }
}

void MainMenu::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || handedFile.isEmpty())
        return;
    // Opened from the event loop, once the window's activation has been handled.
    QTimer::singleShot(0, this, [this] {
        if (!handedFile.isEmpty() && !QApplication::activeModalWidget())
            openHandedFile(std::exchange(handedFile, QString()));
    });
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

bool MainMenu::refuseWithoutPhoneBook(QWidget* over) {
    if (!appState().CurrentFile.isEmpty())
        return false;
    MsgBox::show(over ? over : this, tr("You must open a Telephone Directory First"),
                 MsgStyle::Information);
    return true;
}

void MainMenu::onCurrentPhoneBook(const ShowWindow& step) {
    if (!refuseWithoutPhoneBook())
        step(this);
}

// A name too long for the line keeps its start and its end, with an ellipsis between; the
// whole path is in the tooltip. A server's name shows without its password.
void MainMenu::showCurrentFile() {
    const AppState& state = appState();
    QLabel* line = ui->Label3;
    line->ensurePolished(); // its font comes from its style sheet
    line->setText(line->fontMetrics().elidedText(phonebook::withoutPassword(state.CurrentFile),
                                                 Qt::ElideMiddle, line->width()));
    const QString description = currentBookDescription();
    line->setToolTip(plainToolTip(description));
    line->setAccessibleDescription(description);
}

// A server book's connection is read once for each name made current, not after every file
// step: a cancelled chooser must not wait for a server that has gone away.
QString MainMenu::currentBookDescription() {
    const AppState& state = appState();
    if (state.CurrentFile.isEmpty())
        return {};
    const QString name =
        phonebook::withoutPassword(phonebook::bookName(state.CurrentPath, state.CurrentFile));
    if (!engine::isServerName(state.CurrentFile))
        return name;
    if (state.CurrentFile != describedBook) {
        describedBook = state.CurrentFile;
        const std::optional<engine::ServerConnection> connection =
            windows.serverConnection ? windows.serverConnection(describedBook) : std::nullopt;
        bookConnection = connection ? ConnectionDescription::of(*connection) : name;
    }
    return bookConnection;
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
    list->setAcceptDrops(true);
    list->installEventFilter(this);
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
