// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "frmFind.h"

#include "frmInsert.h"
#include "frmSearch.h"
#include "recordmessages.h"
#include "ui_frmFind.h"

#include "controls/boundtextbox.h"
#include "controls/datacontrol.h"
#include "controls/msgbox.h"
#include "controls/windowsetup.h"
#include "engine/enginefailure.h"
#include "engine/servername.h"
#include "phonebook/editconflict.h"
#include "phonebook/format.h"
#include "phonebook/searchquery.h"
#include "phonebook/slips.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>

frmFind::frmFind(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmFind>()) {
    ui->setupUi(this);
    // The caption is kept as designed because followData builds the title from it each time;
    // adding to the current title would pile up "(read-only)" marks.
    m_caption = windowTitle();
    setUpWindow(this, {.topLeftTwips = {2415, 2745},
                       .extraFlags = Qt::WindowMinimizeButtonHint,
                       .captionLabels = findChildren<QLabel*>()});
    ui->Data1->setFailureReport(
        [this](const engine::ErrorRecord& record) { reportDataFailure(record); });
    connect(ui->Data1, &DataControl::currentShown, this, &frmFind::followData);

    connect(ui->Command4, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel goes through cancel() and not straight to reject(), so that the edits are dropped
    // before done() tries to save them.
    connect(ui->Command5, &QPushButton::clicked, this, &frmFind::cancel);
    connect(ui->Command1, &QPushButton::clicked, this, &frmFind::insert);
    connect(ui->Command2, &QPushButton::clicked, this, &frmFind::deleteCurrent);
    connect(ui->Command3, &QPushButton::clicked, this, &frmFind::search);
    connect(ui->Command6, &QPushButton::clicked, this, &frmFind::leaveResultsMode);
    load();
}

frmFind::~frmFind() = default;

DataControl& frmFind::Data1() const {
    return *ui->Data1;
}

// The data control opens the phone book by itself once the browser is shown.
void frmFind::load() {
    const AppState& state = appState();
    // A server's phone book is no file: no directory to look it up in.
    if (!engine::isServerName(state.CurrentFile) && !QDir::setCurrent(state.CurrentPath)) {
        // A relative name would be looked up in the wrong directory: open nothing.
        MsgBox::show(this,
                     tr("The directory \"%1\" cannot be opened.").arg(state.CurrentPath) +
                         messageLineBreak + tr("It may have been moved or deleted."),
                     MsgStyle::Exclamation);
        return;
    }
    ui->Data1->setDatabaseName(state.CurrentFile);
    ui->Data1->setRecordSource(phonebook::fullListSource);
}

void frmFind::done(int result) {
    // A refusal that left nothing to save (the other user's values taken) closes at once.
    if (!ui->Data1->writeBack() && ui->Data1->hasChanges()) {
        const int answer =
            MsgBox::show(this,
                         tr("The changes to this entry could not be saved.") + messageLineBreak +
                             tr("Close the window and discard them?"),
                         MsgStyle::YesNo + MsgStyle::Question + MsgStyle::SecondDefault);
        if (answer != MsgResult::Yes)
            return;
        ui->Data1->discardEdits();
    }
    QDialog::done(result);
}

// The data control has opened the full list by now: its children are shown first.
void frmFind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The bookmark is taken out as it is used, so a later show event does not pull the user back
    // to the starting entry.
    if (!m_startAt.isEmpty())
        ui->Data1->moveTo(std::exchange(m_startAt, {}));
}

// Escape presses Cancel only while Cancel is enabled, and never closes the browser otherwise.
void frmFind::keyPressEvent(QKeyEvent* event) {
    // The key is swallowed even while Cancel is disabled, as in results mode: passed on, QDialog
    // would take Escape as a reject and close the browser.
    if (event->matches(QKeySequence::Cancel)) {
        if (ui->Command5->isEnabled())
            ui->Command5->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The change marks of all seven boxes are cleared first, because reject() leads to done(), which
// calls writeBack(). A box added to the form has to be added to this list too.
void frmFind::cancel() {
    for (BoundTextBox* box : std::initializer_list<BoundTextBox*>{
             ui->txtFirstName, ui->txtLastName, ui->txtTel, ui->txtOtherTel, ui->txtInfo,
             ui->txtEmail, ui->txtAddress})
        box->setDataChanged(false);
    reject();
}

// A phone book that cannot be changed says so at once, and takes nothing that would be
// refused; an empty one tells how its first entry is added.
void frmFind::followData() {
    const DataControl& data = *ui->Data1;
    // With no database open there is nothing to call read-only, so the plain caption stays.
    const bool updatable = !data.Database() || data.isUpdatable();
    setWindowTitle(updatable ? m_caption : tr("%1 (read-only)").arg(m_caption));
    // The buttons are only switched off here, never on: this runs whenever the data control shows
    // an entry, and enabling them would give Insert back in the middle of results mode.
    if (!updatable) {
        ui->Command1->setEnabled(false);
        ui->Command2->setEnabled(false);
    }
    const bool invite = updatable && data.Database() && !data.hasCurrentEntry();
    // Setting empty texts otherwise takes the hint away again once there is an entry.
    ui->txtLastName->setPlaceholderText(invite ? tr("Empty: press Insert") : QString());
    ui->txtLastName->setToolTip(
        invite ? tr("This phone book has no entries yet: press Insert to add the first one.")
               : QString());
}

// A refusal that the user can put right is told in plain words; the rest is the program's
// own failure and gets the engine error report.
void frmFind::reportDataFailure(const engine::ErrorRecord& record) {
    const bool onServer = engine::isServerName(appState().CurrentFile);
    // A server's phone book that could not be opened at all: no edit was being saved.
    if (onServer && !ui->Data1->Database()) {
        showEngineFailure(this, record);
        return;
    }
    // Only a save meets another user's save or delete; the edit is still on screen.
    if (record.Number == engine::Err::RecordChanged && ui->Data1->hasChanges()) {
        takeTheirsOrKeepMine();
        return;
    }
    if (record.Number == engine::Err::RecordGone && ui->Data1->hasChanges()) {
        addAgainOrDrop(record);
        return;
    }
    phonebook::EditSlip slip{ui->txtTel->text(), {}, {}, onServer};
    if (record.Number == engine::Err::DuplicateKey && ui->Data1->Database())
        slip.holder = phonebook::entryWithTelephone(*ui->Data1->Database(), slip.telephone);
    for (QLabel* label : findChildren<QLabel*>()) {
        const auto* box = dynamic_cast<const BoundTextBox*>(label->buddy());
        if (box && box->dataChanged() && box->boxText().isEmpty())
            slip.emptyField = label->text();
    }
    if (const auto plain = phonebook::editSlipMessage(record, slip))
        MsgBox::show(this, *plain, MsgStyle::Exclamation);
    else
        showEngineFailure(this, record);
}

QList<std::pair<QString, BoundTextBox*>> frmFind::labelledBoxes() const {
    QList<std::pair<QString, BoundTextBox*>> boxes;
    for (QLabel* label : findChildren<QLabel*>())
        if (auto* box = dynamic_cast<BoundTextBox*>(label->buddy()))
            boxes.append({label->text(), box});
    return boxes;
}

// The record set has read the entry again as the other user saved it: their values beside the
// screen's, and the user chooses whose stay. Keeping one's own shows theirs in the boxes the
// user left alone, so that the screen is what the next save makes of the entry.
void frmFind::takeTheirsOrKeepMine() {
    DataControl& data = *ui->Data1;
    QList<phonebook::ConflictField> fields;
    const auto failure = engineFailure([&] {
        for (const auto& [label, box] : labelledBoxes())
            fields.append(
                {label, box->boxText(), data.Recordset()->Value(box->dataField()).toString()});
    });
    if (failure) {
        showEngineFailure(this, *failure);
        return;
    }
    if (MsgBox::show(this, phonebook::editConflictQuestion(fields),
                     MsgStyle::YesNo + MsgStyle::Question + MsgStyle::SecondDefault) ==
        MsgResult::Yes) {
        data.showCurrent();
        return;
    }
    const QList<std::pair<QString, BoundTextBox*>> boxes = labelledBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        BoundTextBox* box = boxes[i].second;
        if (!box->dataChanged()) {
            box->setBoxText(fields[i].saved);
            box->setDataChanged(false);
        }
    }
}

// Nothing is left to save the changes into: the values on screen become a new entry, or go,
// as the user chooses; then the browser goes on as after a delete.
void frmFind::addAgainOrDrop(const engine::ErrorRecord& record) {
    DataControl& data = *ui->Data1;
    const int answer =
        MsgBox::show(this,
                     record.Description + messageLineBreak +
                         tr("Add the entry again as it is on the screen? No drops your changes."),
                     MsgStyle::YesNo + MsgStyle::Question);
    if (answer == MsgResult::Yes) {
        engine::Recordset& entries = *data.Recordset();
        const auto failure = saveEntry(entries, [&] {
            entries.AddNew();
            for (const auto& [label, box] : labelledBoxes())
                if (!box->boxText().isEmpty())
                    entries.SetValue(box->dataField(), box->boxText());
        });
        if (failure) {
            reportDataFailure(*failure); // a number taken meanwhile: the values stay
            return;
        }
    }
    data.discardEdits();
    showNextAfterGone();
}

void frmFind::showNextAfterGone() {
    DataControl& data = *ui->Data1;
    engine::Recordset& entries = *data.Recordset();
    const auto failure = engineFailure([&] {
        entries.MoveNext();
        if (entries.Eof() && entries.RecordCount() > 0)
            entries.MoveFirst();
    });
    data.showCurrent();
    if (failure)
        showEngineFailure(this, *failure);
}

void frmFind::insert() {
    // A pending edit is saved before the dialog opens, since the Refresh below reloads the data.
    // If the write is refused, the user stays on the entry to correct it.
    if (!ui->Data1->writeBack())
        return;
    frmInsert dialog(this);
    dialog.exec();
    ui->Data1->Refresh();
}

void frmFind::deleteCurrent() {
    DataControl& data = *ui->Data1;
    if (!data.hasCurrentEntry())
        return;
    if (MsgBox::show(this, tr("Are you sure you want to delete this record?"),
                     MsgStyle::YesNo + MsgStyle::Question + MsgStyle::SecondDefault) !=
        MsgResult::Yes)
        return;
    engine::Recordset& entries = *data.Recordset();
    if (const auto failure = engineFailure([&] { entries.Delete(); })) {
        showEngineFailure(this, *failure);
        if (failure->Number == engine::Err::RecordChanged)
            data.showCurrent(); // the entry as another user left it
        if (failure->Number != engine::Err::RecordGone)
            return; // gone already: the browser goes on as if it had deleted it
    }
    showNextAfterGone();
}

void frmFind::search() {
    DataControl& data = *ui->Data1;
    if (!data.writeBack())
        return;
    if (!data.Database()) {
        showPhoneBookNotOpen(this);
        return;
    }
    {
        // The inner block destroys the dialog before any message about the search appears.
        frmSearch dialog(this);
        dialog.exec();
    }
    const AppState& state = appState();
    const phonebook::SearchCriteria criteria{state.SearchLast, state.SearchFirst, state.SearchTele};
    // The dialog's result is not needed: Cancel empties the criteria, so this test covers both
    // Cancel and an Ok with nothing typed.
    if (criteria.isEmpty())
        return;
    std::unique_ptr<engine::Recordset> result;
    int count = 0;
    // Counting is guarded together with opening, so a failure in either is reported and the list
    // on show stays untouched.
    if (const auto failure = engineFailure([&] {
            result = phonebook::openSearchResult(*data.Database(), criteria);
            count = result->RecordCount();
        })) {
        // The criteria stay as typed: the user sees what to put right.
        if (const auto plain = phonebook::searchSlipMessage(*failure, criteria))
            MsgBox::show(this, *plain, MsgStyle::Exclamation);
        else
            showEngineFailure(this, *failure);
        return;
    }
    if (count <= 0) {
        MsgBox::show(this, tr("No matching Records found !"), MsgStyle::Information);
        return;
    }
    // Only a result with entries replaces the list. The data control takes ownership and `result`
    // is null afterwards, which is why the count was read before.
    data.setRecordset(std::move(result));
    MsgBox::show(this, count == 1 ? tr("1 Record Found") : tr("%1 Records found").arg(count),
                 MsgStyle::Information);
    enterResultsMode();
}

void frmFind::enterResultsMode() {
    for (QPushButton* button : {ui->Command1, ui->Command3, ui->Command4, ui->Command5})
        button->setEnabled(false);
    ui->Command4->setVisible(false);
    ui->Command6->setEnabled(true);
    ui->Command6->setVisible(true);
    takeFocusAfterModeChange();
}

void frmFind::leaveResultsMode() {
    if (!ui->Data1->writeBack())
        return;
    for (QPushButton* button : {ui->Command1, ui->Command3, ui->Command4, ui->Command5})
        button->setEnabled(true);
    ui->Command4->setVisible(true);
    ui->Command6->setEnabled(false);
    ui->Command6->setVisible(false);
    ui->Data1->setRecordSource(phonebook::fullListSource);
    ui->Data1->Refresh();
    takeFocusAfterModeChange();
}

// The button that had the focus is now disabled or hidden, and Qt would hand it on along the
// tab order, to Delete: a stray Space there asks to delete. The first box takes it instead.
void frmFind::takeFocusAfterModeChange() {
    ui->txtLastName->setFocus(Qt::OtherFocusReason);
}
