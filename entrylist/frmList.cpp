// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "frmList.h"
#include "ui_frmList.h"

#include "contactlinks.h"
#include "entrycopy.h"
#include "entrymodel.h"
#include "listprinting.h"

#include "controls/msgbox.h"
#include "controls/plaintext.h"
#include "controls/savefilechoice.h"
#include "controls/windowsetup.h"
#include "engine/database.h"
#include "engine/enginefailure.h"
#include "engine/servername.h"
#include "interop/exporttarget.h"
#include "phonebook/bookname.h"
#include "phonebook/entry.h"
#include "phonebook/entryfilter.h"
#include "phonebook/format.h"
#include "state/appstate.h"
#include "state/messages.h"
#include "state/usersettings.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QStyle>

namespace {

constexpr int gapTwips = 120;
// A larger selection (all of a large book) keeps only its current entry through a refresh:
// finding each again would take longer than the others' save.
constexpr int selectionKept = 256;

// The list's column widths and order and its place on the screen, kept between runs.
const QString headerKey = QStringLiteral("entryList/columns");
const QString geometryKey = QStringLiteral("entryList/geometry");
// The font's average character width when the widths were kept: a larger font widens them.
const QString characterWidthKey = QStringLiteral("entryList/characterWidth");

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

frmList::frmList(QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::frmList>()),
      m_model(new EntryModel(this)) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Beside the main window as it stands, its frame and a larger font's growth included,
    // until the user has put it elsewhere (restoreLayout).
    setUpWindow(this, {{}, nullptr, Qt::WindowMinMaxButtonsHint, {}, true});
    if (parent) {
        move(parent->frameGeometry().right() + 1 + twipsToPixels(gapTwips),
             parent->frameGeometry().top());
        keepInsideScreen(this);
    }
    ui->grdEntries->setModel(m_model);
    ui->grdEntries->horizontalHeader()->setSectionsMovable(true);
    ui->grdEntries->horizontalHeader()->setStretchLastSection(true);
    // Every row is one line high: the view needs no row's text to place the others.
    ui->grdEntries->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->grdEntries->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setDefaultColumnWidths();
    restoreLayout();
    m_model->setFailureReport([this](const engine::ErrorRecord& r) { reportReadFailure(r); });

    // Keys typed in a row become one filtering, not one for each key.
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(0);
    connect(&m_filterTimer, &QTimer::timeout, this, &frmList::applyFilter);
    connect(ui->txtFilter, &QLineEdit::textChanged, &m_filterTimer, qOverload<>(&QTimer::start));
    // The rest of the matches once the first screen of them is painted.
    m_allMatches.setSingleShot(true);
    m_allMatches.setInterval(0);
    connect(&m_allMatches, &QTimer::timeout, this, [this] { showAllMatches(true); });
    // Another program's writes (or the browser's) show once they have stopped for a moment.
    m_changedElsewhere.setSingleShot(true);
    m_changedElsewhere.setInterval(200);
    connect(&m_changedElsewhere, &QTimer::timeout, this, &frmList::refresh);
    connect(&m_bookWatcher, &QFileSystemWatcher::fileChanged, this, [this] {
        if (!m_database)
            return;
        // A file replaced by another is watched again under its name.
        if (m_bookWatcher.files().isEmpty() && QFileInfo::exists(m_bookPath))
            m_bookWatcher.addPath(m_bookPath);
        m_changedElsewhere.start();
    });
    ui->txtFilter->installEventFilter(this);
    ui->grdEntries->installEventFilter(this);
    auto* clear = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(clear, &QShortcut::activated, ui->txtFilter, &QLineEdit::clear);

    connect(ui->grdEntries, &QAbstractItemView::doubleClicked, this, &frmList::openCurrent);
    connect(ui->grdEntries, &QWidget::customContextMenuRequested, this, &frmList::contextMenu);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &frmList::openCurrent);
    connect(ui->cmdCopy, &QPushButton::clicked, this, &frmList::copySelection);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmList::print);
    connect(ui->cmdPdf, &QPushButton::clicked, this, &frmList::exportPdf);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Enter presses the focused button, as in the program's other windows (outside a dialog a
    // button does so only when told).
    for (QPushButton* button : {ui->cmdOpen, ui->cmdCopy, ui->cmdPrint, ui->cmdPdf, ui->cmdClose})
        button->setAutoDefault(true);
    ui->grdEntries->setAccessibleName(tr("Entries"));
}

// Also when the program ends with the list open, which closes no window.
frmList::~frmList() {
    saveLayout();
}

bool frmList::load(const QString& directory, const QString& fileName) {
    release();
    const QString path = phonebook::bookName(directory, fileName);
    const bool onServer = engine::isServerName(fileName);
    m_bookPath = path;
    m_bookName = onServer ? phonebook::withoutPassword(fileName) : QFileInfo(fileName).fileName();
    setWindowTitle(plainWindowTitle(tr("List of Entries - %1").arg(m_bookName)));
    std::unique_ptr<engine::Database> database;
    if (const auto failure =
            engineFailure([&] { database = engine::Database::OpenDatabase(path, false, true); })) {
        MsgBox::show(this,
                     tr("The phone book \"%1\" cannot be listed.")
                             .arg(phonebook::withoutPassword(fileName)) +
                         messageLineBreak +
                         phonebook::withoutPasswordIn(failure->Description, fileName),
                     MsgStyle::Exclamation);
        return false;
    }
    if (!phonebook::isPhoneBook(*database)) {
        MsgBox::show(this,
                     tr("\"%1\" is not a phone book.").arg(phonebook::withoutPassword(fileName)),
                     MsgStyle::Exclamation);
        return false;
    }
    m_database = std::move(database);
    if (onServer)
        m_database->followChanges([this] { m_changedElsewhere.start(); });
    else
        m_bookWatcher.addPath(path);
    applyFilter();
    if (const auto failure = engineFailure([&] { countAll(); }))
        reportReadFailure(*failure);
    showCount();
    return true;
}

void frmList::release() {
    m_allMatches.stop();
    m_changedElsewhere.stop();
    if (!m_bookWatcher.files().isEmpty())
        m_bookWatcher.removePaths(m_bookWatcher.files());
    m_model->setEntries(nullptr);
    m_everything.reset();
    m_database.reset();
    m_total = 0;
    showCount();
}

// The entry at the top of the view stays there, and the entries selected stay selected
// wherever the others' saves move them; a current entry gone leaves the one after it current.
void frmList::refresh() {
    if (!m_database)
        return;
    QTableView& view = *ui->grdEntries;
    const QByteArray current = currentBookmark();
    const int oldRow = view.currentIndex().row();
    const int oldTop = view.rowAt(0);
    const std::optional<phonebook::Entry> top = m_model->entryAt(oldTop);
    QList<QByteArray> selected;
    const QModelIndexList selectedRows = view.selectionModel()->selectedRows();
    if (selectedRows.size() <= selectionKept)
        for (const QModelIndex& index : selectedRows)
            if (const auto entry = m_model->entryAt(index.row()))
                selected << entry->bookmark;
    m_model->reload();
    if (const auto failure = engineFailure([&] { countAll(); }))
        reportReadFailure(*failure);
    const int row = current.isEmpty() ? -1 : m_model->rowOf(current);
    selectRow(row >= 0 ? row : std::min(oldRow, m_model->rowCount() - 1));
    QItemSelection kept;
    for (const QByteArray& bookmark : std::as_const(selected))
        if (const int at = m_model->rowOf(bookmark); at >= 0)
            kept.select(m_model->index(at, 0), m_model->index(at, EntryModel::ColumnCount - 1));
    view.selectionModel()->select(kept, QItemSelectionModel::Select);
    const int topRow = top ? m_model->rowOf(top->bookmark) : -1;
    const int shownTop = topRow >= 0 ? topRow : std::min(oldTop, m_model->rowCount() - 1);
    if (shownTop >= 0)
        view.scrollTo(m_model->index(shownTop, 0), QAbstractItemView::PositionAtTop);
    showCount();
}

void frmList::applyFilter() {
    m_allMatches.stop();
    if (!showFirstMatches())
        showAllMatches(false);
}

// A filter that matches many entries shows the first screen of them at once, found among the
// book's first entries; the rest follow when it is painted.
bool frmList::showFirstMatches() {
    constexpr int reach = 4096;
    constexpr int screen = 64;
    if (!m_database || filterTerms(ui->txtFilter->text()).isEmpty())
        return false;
    std::unique_ptr<EntryPages> first;
    if (engineFailure([&] {
            // The first letter typed: the list shows the whole book still, which the filter's
            // entries replace now.
            if (!m_everything && m_model->entries() && m_model->rowCount() == m_total)
                m_everything = m_model->takeEntries();
            if (!m_everything)
                m_everything = openEntries(*m_database, {});
            first =
                openFirstEntries(*m_database, ui->txtFilter->text(), *m_everything, reach, screen);
        }) ||
        !first)
        return false; // the whole filter says what went wrong
    m_model->setEntries(std::move(first));
    selectRow(0);
    m_allMatches.start();
    showCount();
    return true;
}

void frmList::showAllMatches(bool keepCurrentRow) {
    if (!m_database)
        return;
    const int current = keepCurrentRow ? ui->grdEntries->currentIndex().row() : 0;
    std::unique_ptr<EntryPages> found;
    const auto failure =
        engineFailure([&] { found = openEntries(*m_database, ui->txtFilter->text()); });
    if (failure && failure->Number == engine::Err::Syntax) {
        // Half a pattern while the user is still typing it: say so, and list nothing.
        m_model->setEntries(nullptr);
        ui->lblCount->setText(tr("unfinished pattern"));
        return;
    }
    if (failure) {
        reportReadFailure(*failure);
        return;
    }
    m_model->setEntries(std::move(found));
    if (filterTerms(ui->txtFilter->text()).isEmpty())
        m_total = m_model->rowCount(); // the whole book, read just now
    selectRow(std::max(current, 0));
    showCount();
}

// The whole phone book's count, beside the filter's; unfiltered, the list holds it already.
// Unfiltered, the list holds the whole book already.
void frmList::countAll() {
    if (filterTerms(ui->txtFilter->text()).isEmpty() && m_model->entries()) {
        m_everything.reset();
        m_total = m_model->rowCount();
        return;
    }
    if (m_everything)
        m_everything->reload();
    else
        m_everything = openEntries(*m_database, {});
    m_total = m_everything->count();
}

void frmList::showCount() {
    const QLocale locale;
    if (m_allMatches.isActive()) { // the first of them shown, the others not yet counted
        ui->lblCount->setText(tr("… of %1").arg(locale.toString(m_total)));
        return;
    }
    ui->lblCount->setText(
        tr("%1 of %2").arg(locale.toString(m_model->rowCount()), locale.toString(m_total)));
}

void frmList::selectRow(int row) {
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    ui->grdEntries->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    ui->grdEntries->scrollTo(index);
}

QByteArray frmList::currentBookmark() const {
    const auto entry = m_model->entryAt(ui->grdEntries->currentIndex().row());
    return entry ? entry->bookmark : QByteArray();
}

void frmList::openCurrent() {
    const QByteArray bookmark = currentBookmark();
    if (!bookmark.isEmpty())
        emit openInBrowser(bookmark);
}

QList<phonebook::Entry> frmList::selectedEntries() const {
    QModelIndexList rows = ui->grdEntries->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QList<phonebook::Entry> entries;
    for (const QModelIndex& index : std::as_const(rows))
        if (const auto entry = m_model->entryAt(index.row()))
            entries << *entry;
    return entries;
}

void frmList::copySelection() {
    const QList<phonebook::Entry> entries = selectedEntries();
    if (!entries.isEmpty())
        QGuiApplication::clipboard()->setMimeData(entriesMimeData(entries));
}

void frmList::contextMenu(const QPoint& position) {
    const QModelIndex index = ui->grdEntries->indexAt(position);
    const auto entry = m_model->entryAt(index.row());
    if (!entry)
        return;
    if (!ui->grdEntries->selectionModel()->isRowSelected(index.row()))
        selectRow(index.row());
    QMenu menu(this);
    menu.addAction(tr("Open"), this, &frmList::openCurrent);
    menu.addAction(tr("Copy"), this, &frmList::copySelection);
    menu.addAction(tr("Copy Number"), this,
                   [number = entry->telephone] { QGuiApplication::clipboard()->setText(number); });
    const QUrl mail = contactlinks::mailtoUrl(entry->email);
    if (mail.isValid())
        menu.addAction(tr("Write E-mail"), this, [mail] { contactlinks::open(mail); });
    const QUrl call = contactlinks::telUrl(entry->telephone);
    if (call.isValid() && contactlinks::canCall())
        menu.addAction(tr("Call"), this, [call] { contactlinks::open(call); });
    menu.exec(ui->grdEntries->viewport()->mapToGlobal(position));
}

void frmList::print() {
    if (!m_model->entries())
        return;
    if (const auto failure =
            engineFailure([&] { ListPrinting(this, *m_model->entries(), m_bookName).preview(); }))
        reportReadFailure(*failure);
}

void frmList::exportPdf() {
    if (!m_model->entries())
        return;
    const SaveFileChoice choice{.title = tr("Export as PDF"),
                                .directory = phonebook::outputDirectory(m_bookPath),
                                .baseName = phonebook::outputBaseName(m_bookPath),
                                .types = {{tr("PDF files (*.pdf)"), QStringLiteral("pdf")}},
                                .refusal =
                                    [this](const QString& file) {
                                        return interop::ExportTarget::refusal(m_bookPath, file);
                                    },
                                .replaced = &interop::ExportTarget::replaced};
    const auto chosen = choice.choose(this);
    if (!chosen)
        return;
    bool written = false;
    if (const auto failure = engineFailure([&] {
            written = ListPrinting(this, *m_model->entries(), m_bookName).exportPdf(chosen->file);
        }))
        reportReadFailure(*failure);
    if (written)
        MsgBox::show(
            this, tr("The list was written to \"%1\".").arg(QDir::toNativeSeparators(chosen->file)),
            MsgStyle::Information);
}

void frmList::reportReadFailure(const engine::ErrorRecord& record) {
    MsgBox::show(this, tr("The entries cannot be read.") + messageLineBreak + record.Description,
                 MsgStyle::Exclamation);
}

bool frmList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            openCurrent();
            return true;
        }
        if (watched == ui->grdEntries && key->matches(QKeySequence::Copy)) {
            copySelection();
            return true;
        }
        // Up and down in the filter box move in the list, so the user need not leave it.
        if (watched == ui->txtFilter &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
             key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
            QCoreApplication::sendEvent(ui->grdEntries, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Room for a long name in each column, and for the longest telephone number the phone book
// takes, never cut; the last column takes what is left.
void frmList::setDefaultColumnWidths() {
    const QFontMetrics metrics = ui->grdEntries->fontMetrics();
    // As the view measures a cell: the delegate's margins and the grid's line.
    const int margins = 2 * (ui->grdEntries->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                  nullptr, ui->grdEntries) +
                             1) +
                        (ui->grdEntries->showGrid() ? 1 : 0);
    // A number is digits, spaces and signs no wider than a digit, with at most one "+" (wider
    // than a digit in most fonts): room for the "+" and the widest digit in every other place.
    QChar widestDigit = u'0';
    for (const QChar digit : QStringLiteral("123456789"))
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widestDigit))
            widestDigit = digit;
    const int longestNumber = metrics.horizontalAdvance(
        u'+' + QString(phonebook::Entry::sizeOf(phonebook::field::telephone) - 1, widestDigit));
    const int characters[] = {24, 16, 0, 24};
    for (int column = 0; column < int(std::size(characters)); ++column)
        ui->grdEntries->setColumnWidth(column,
                                       column == EntryModel::Telephone
                                           ? longestNumber + margins
                                           : metrics.averageCharWidth() * characters[column]);
}

// Widths kept under a smaller font grow with it; a width too narrow for its heading is
// widened to the heading's.
void frmList::restoreLayout() {
    const auto settings = userSettings();
    QHeaderView* header = ui->grdEntries->horizontalHeader();
    header->restoreState(settings->value(headerKey).toByteArray());
    const int keptCharacter = settings->value(characterWidthKey).toInt();
    const int character = ui->grdEntries->fontMetrics().averageCharWidth();
    for (int column = 0; column < header->count(); ++column) {
        int width = header->sectionSize(column);
        if (keptCharacter > 0 && keptCharacter < character)
            width = width * character / keptCharacter;
        header->resizeSection(column, std::max(width, header->sectionSizeHint(column)));
    }
    restoreGeometry(settings->value(geometryKey).toByteArray());
    keepInsideScreen(this);
}

void frmList::saveLayout() const {
    const auto settings = userSettings();
    settings->setValue(headerKey, ui->grdEntries->horizontalHeader()->saveState());
    settings->setValue(characterWidthKey, ui->grdEntries->fontMetrics().averageCharWidth());
    settings->setValue(geometryKey, saveGeometry());
}
