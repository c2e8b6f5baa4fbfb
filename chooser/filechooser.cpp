// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "filechooser.h"

#include "controls/diraccess.h"
#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "controls/msgbox.h"
#include "controls/plaintext.h"
#include "controls/windowsetup.h"
#include "state/messages.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <array>
#include <functional>

namespace {

const QString phoneBookPattern = QStringLiteral("*.zdx");
const QString allFilesPattern = QStringLiteral("*.*");

} // namespace

FileChooser::FileChooser(QWidget* parent) : QDialog(parent) {}

void FileChooser::attach(QPoint topLeftTwips, const Controls& controls) {
    m_controls = controls;
    setUpWindow(this,
                {.topLeftTwips = topLeftTwips, .extraFlags = Qt::MSWindowsFixedSizeDialogHint});
    controls.filter->setItemData(0, 0);
    controls.filter->setItemData(1, 1);
    // A typed pattern is taken as typed, never completed to one of the items.
    controls.filter->setCompleter(nullptr);
    controls.filter->lineEdit()->setCursorPosition(0); // the item's start says what it is
    controls.files->setPattern(phoneBookPattern);

    // The layout gives these controls no labels; a screen reader says these names instead.
    controls.filter->setAccessibleName(tr("File type"));
    controls.filter->lineEdit()->setAccessibleName(controls.filter->accessibleName());
    controls.drives->setAccessibleName(tr("Drive"));
    controls.directories->setAccessibleName(tr("Directory"));
    controls.files->setAccessibleName(tr("File"));
    controls.name->setAccessibleName(tr("File name"));
    m_patternProblem = controls.filter->lineEdit()->addAction(
        style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    m_patternProblem->setVisible(false);

    connect(controls.filter, &QComboBox::activated, this, &FileChooser::chooseFilter);
    connect(controls.filter->lineEdit(), &QLineEdit::textEdited, this, &FileChooser::typePattern);
    connect(controls.drives, &DriveList::driveChanged, this, &FileChooser::changeDrive);
    connect(controls.directories, &DirList::pathChanged, this, &FileChooser::followDirectory);
    connect(controls.directories, &DirList::openFailed, this,
            [this](const QString& failure) { MsgBox::show(this, failure, MsgStyle::Exclamation); });
    connect(controls.files, &FileList::entryClicked, this, &FileChooser::pick);
    connect(controls.files, &FileList::entryDoubleClicked, this, &FileChooser::pickAndOk);
    connect(controls.ok, &QPushButton::clicked, this, &FileChooser::ok);
    connect(controls.cancel, &QPushButton::clicked, this, &QDialog::reject);

    showCurrentDirectory();
}

// Each showing starts where the process's current directory is. One that cannot be shown
// (removed, unreadable) gives way to its nearest ancestor on its drive that can be, or else
// to the drive's own current directory or root; a removed one has no path left, and then the
// first drive stands in. The user is told once the dialog is on the screen.
void FileChooser::showCurrentDirectory() {
    const QString here = QDir::currentPath();
    m_controls.drives->showDriveOf(here);
    const auto failure = m_controls.directories->setPath(here);
    if (!failure)
        return;
    if (m_controls.drives->currentIndex() < 0) {
        const QSignalBlocker quiet(m_controls.drives);
        m_controls.drives->setCurrentIndex(0);
    }
    const Volume drive = m_controls.drives->drive();
    QStringList fallbacks;
    for (QString dir = here; dir != drive.root && !QDir(dir).isRoot();) {
        dir = QFileInfo(dir).path();
        if (volumeHolding({drive}, dir) != 0)
            break;
        fallbacks.append(dir);
    }
    fallbacks << currentDirectoryOf(drive) << drive.root;
    for (const QString& fallback : fallbacks)
        if (!m_controls.directories->setPath(fallback))
            break;
    m_openingProblem =
        tr("The directory %1 cannot be shown: %2").arg(QDir::toNativeSeparators(here), *failure);
}

void FileChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_openingProblem.isEmpty())
        return;
    // Told over the dialog, once it is there to be seen.
    QTimer::singleShot(0, this, [this, problem = std::exchange(m_openingProblem, QString())] {
        MsgBox::show(this, problem, MsgStyle::Exclamation);
    });
}

void FileChooser::chooseFilter() {
    // The items as the layout gives them, in the user's language.
    const QString chosen = m_controls.filter->currentText();
    m_controls.filter->lineEdit()->setCursorPosition(0); // the item's start says what it is
    showPatternProblem({});
    if (chosen == m_controls.filter->itemText(0))
        m_controls.files->setPattern(phoneBookPattern);
    else if (chosen == m_controls.filter->itemText(1))
        m_controls.files->setPattern(allFilesPattern);
}

// A pattern is typed a key at a time, and "[a" is on its way to "[ab]": one that cannot be
// used yet marks the box, quietly, and the list stays as it was.
void FileChooser::typePattern(const QString& text) {
    showPatternProblem(m_controls.files->setPattern(text).value_or(QString()));
}

void FileChooser::showPatternProblem(const QString& problem) {
    m_patternProblem->setVisible(!problem.isEmpty());
    m_patternProblem->setToolTip(plainToolTip(problem));
    m_controls.filter->setToolTip(plainToolTip(problem));
    m_controls.filter->setAccessibleDescription(problem);
}

// Make the drive current, then show its current directory. A failure of either offers
// Retry, which runs the failed statement again, and Cancel, which puts the drive list back
// on the drive of the directory shown.
void FileChooser::changeDrive() {
    const Volume drive = m_controls.drives->drive();
    const std::array<std::function<std::optional<QString>()>, 2> statements{
        [&] { return enterDirectory(currentDirectoryOf(drive)); },
        [&] {
            // The list's change is followed here, not by its signal, so that a failure to
            // enter the directory belongs to the drive change, which offers Retry.
            {
                const QSignalBlocker quiet(m_controls.directories);
                if (auto failure = m_controls.directories->setPath(currentDirectoryOf(drive)))
                    return failure;
            }
            return enterShownDirectory();
        }};
    for (std::size_t next = 0; next < statements.size();) {
        const auto failure = statements.at(next)();
        if (!failure) {
            ++next;
            continue;
        }
        const int style = MsgStyle::RetryCancel + MsgStyle::Stop + MsgStyle::SecondDefault;
        if (MsgBox::show(this, *failure, style) != MsgResult::Retry) {
            m_controls.drives->selectDriveOf(m_controls.directories->path());
            return;
        }
    }
}

void FileChooser::followDirectory() {
    const auto failure = enterShownDirectory();
    if (!failure)
        return;
    MsgBox::show(this, *failure, MsgStyle::Exclamation);
    // Keep the lists on the directory that is current, which the failed step did not move.
    const QString current = QDir::currentPath();
    if (QDir(current) != QDir(m_controls.directories->path()))
        m_controls.directories->setPath(current);
}

std::optional<QString> FileChooser::enterShownDirectory() {
    const QString shown = m_controls.directories->path();
    if (auto failure = enterDirectory(shown))
        return failure;
    // A directory reached through a mount point lies on another volume.
    m_controls.drives->showDriveOf(shown);
    rememberCurrentDirectory(m_controls.drives->drive(), shown);
    return m_controls.files->setPath(shown);
}

void FileChooser::pick() {
    m_controls.name->setText(m_controls.files->selectedName());
}

void FileChooser::pickAndOk() {
    pick();
    ok();
}

void FileChooser::ok() {
    if (runOkStep(m_controls.name->text(), m_controls.directories->path()))
        accept();
}
