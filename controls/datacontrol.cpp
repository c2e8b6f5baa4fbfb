// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "datacontrol.h"

#include "boundtextbox.h"
#include "msgbox.h"
#include "workprogress.h"

#include "engine/enginefailure.h"
#include "state/messages.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolButton>

namespace {

// A triangle pointing the way of the move, with a bar for the first and the last entry, in
// the colour the buttons draw their texts in.
QIcon navigationIcon(DataControl::Move where, const QColor& colour) {
    const bool back = where == DataControl::Move::First || where == DataControl::Move::Previous;
    const bool toEnd = where == DataControl::Move::First || where == DataControl::Move::Last;
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // On the 10 by 10 pixmap a backward triangle has its tip at x 1 and its base at x 7, a forward
    // one its tip at 9 and its base at 3. The bar covers x 0 to 2 or 8 to 10, so the tip always
    // touches it.
    const qreal tip = back ? 1 : 9;
    const qreal base = back ? 7 : 3;
    painter.drawPolygon(QPolygonF({QPointF(tip, 5), QPointF(base, 1), QPointF(base, 9)}));
    if (toEnd)
        painter.drawRect(QRectF(back ? 0 : 8, 1, 2, 8));
    return QIcon(pixmap);
}

// In the order of the table in the constructor and of m_buttons: one index ties a button's name,
// icon, place and move together, so a change of order must be made in all of them.
constexpr DataControl::Move buttonMoves[] = {DataControl::Move::First, DataControl::Move::Previous,
                                             DataControl::Move::Next, DataControl::Move::Last};

// The key that makes the same move as a navigation button, if `event` is one.
std::optional<DataControl::Move> moveForKey(const QKeyEvent& event) {
    // Keys of the numeric keypad carry a modifier of their own, which must not stop them from
    // matching. Any other extra modifier does: Ctrl+Shift+Home still selects text in a box.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && event.key() == Qt::Key_PageUp)
        return DataControl::Move::Previous;
    if (modifiers == Qt::NoModifier && event.key() == Qt::Key_PageDown)
        return DataControl::Move::Next;
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_Home)
        return DataControl::Move::First;
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_End)
        return DataControl::Move::Last;
    return std::nullopt;
}

} // namespace

DataControl::DataControl(QWidget* parent) : QWidget(parent) {
    // Neither the control nor its buttons take the focus, so a click on a button leaves the cursor
    // in the box being edited.
    setFocusPolicy(Qt::NoFocus);
    const struct {
        const char* name;
        const char* tip;
        const char* spoken;
    } buttons[] = {{"cmdFirst", QT_TR_NOOP("First (Ctrl+Home)"), QT_TR_NOOP("First entry")},
                   {"cmdPrevious", QT_TR_NOOP("Previous (Page Up)"), QT_TR_NOOP("Previous entry")},
                   {"cmdNext", QT_TR_NOOP("Next (Page Down)"), QT_TR_NOOP("Next entry")},
                   {"cmdLast", QT_TR_NOOP("Last (Ctrl+End)"), QT_TR_NOOP("Last entry")}};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(buttons[i].name));
        button->setToolTip(tr(buttons[i].tip));
        button->setAccessibleName(tr(buttons[i].spoken));
        button->setFocusPolicy(Qt::NoFocus);
        // The move is captured by value, as the loop's index is gone by the time of a click.
        connect(button, &QToolButton::clicked, this,
                [this, where = buttonMoves[i]] { move(where); });
        m_buttons.append(button);
    }
    paintButtons();
}

// The record set is declared after the database and is therefore destroyed before it.
DataControl::~DataControl() = default;

// The boxes must be collected before Refresh, which fills them. Showing the window again later
// neither runs the record source anew nor loses the current entry or its edits.
void DataControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    collectBoxes();
    Refresh();
}

// First and previous at the left end, next and last at the right, the middle left empty
// where a caption would go.
void DataControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At 200 by 25 the buttons are 25 wide and start at 0, 25, 150 and 175. At 100 by 30 the fifth
    // of the width decides: they are 20 wide, start at 0, 20, 60 and 80, and a gap of 20 remains.
    const int buttonWidth = qMin(width() / 5, height());
    const int lefts[] = {0, buttonWidth, width() - 2 * buttonWidth, width() - buttonWidth};
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(lefts[i], 0, buttonWidth, height());
}

void DataControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The icons are pixmaps with the colour painted in, so a new palette reaches them only by
    // drawing them again.
    if (event->type() == QEvent::PaletteChange)
        paintButtons();
}

void DataControl::paintButtons() {
    const QColor colour = palette().color(QPalette::ButtonText);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setIcon(navigationIcon(buttonMoves[i], colour));
}

// The boxes see the keys first (a box of several lines would page through its text), and
// the window gets those that the window's other controls pass on.
void DataControl::collectBoxes() {
    m_boxes.clear();
    window()->installEventFilter(this);
    for (QWidget* widget : window()->findChildren<QWidget*>()) {
        // BoundTextBox is no QObject, so findChildren cannot look for it; each widget is tested by
        // a cast instead.
        auto* box = dynamic_cast<BoundTextBox*>(widget);
        if (box && box->dataSource() == objectName()) {
            m_boxes.append(box);
            widget->installEventFilter(this);
        }
    }
}

// A key that stands for a move is consumed even if the move is then refused, so a box never acts
// on it as well. While the control is disabled the keys keep their usual meaning.
bool DataControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        if (const auto where = moveForKey(*static_cast<QKeyEvent*>(event))) {
            move(*where);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DataControl::report(const engine::ErrorRecord& record) {
    if (m_report)
        m_report(record);
    else
        MsgBox::show(window(), record.Description, MsgStyle::Exclamation);
}

void DataControl::Refresh() {
    // The old record set goes first: if a step below fails there is none, and the boxes end up
    // empty and locked. Edits not written yet are lost, so a caller who wants them kept calls
    // writeBack() before this.
    m_recordset.reset();
    const auto failure = engineFailure([this] {
        // An open database is kept, so a DatabaseName set after the opening has no effect here.
        if (!m_database && !m_databaseName.isEmpty()) {
            m_database = engine::Database::OpenDatabase(m_databaseName, m_exclusive, m_readOnly);
            if (!m_readOnly)
                updateSearchIndex();
        }
        if (m_database)
            m_recordset = m_database->OpenRecordset(m_recordSource, engine::dbOpenDynaset);
    });
    // The boxes are brought up to date before the failure is reported, so that they already match
    // the record set while a message is open.
    showCurrent();
    if (failure)
        report(*failure);
}

// A phone book made without the search index gets it the first time it is opened for
// writing; a large one takes some seconds, which a progress dialog shows.
void DataControl::updateSearchIndex() {
    WorkProgress progress(window(), tr("Preparing the phone book for searches..."));
    m_database->updateSearchIndex([&](qint64 done, qint64 total) { progress.report(done, total); });
}

void DataControl::setRecordset(std::unique_ptr<engine::Recordset> recordset) {
    m_recordset = std::move(recordset);
    showCurrent();
}

bool DataControl::hasCurrentEntry() const {
    return m_recordset && m_recordset->RecordCount() > 0 && !m_recordset->Bof() &&
           !m_recordset->Eof();
}

void DataControl::showCurrent() {
    QStringList texts;
    bool current = hasCurrentEntry();
    const auto failure = current ? engineFailure([&] {
        // All values are read before a box is touched, so a read that fails halfway cannot leave a
        // mix of two entries on show. The texts stand in the order of m_boxes.
        for (const BoundTextBox* box : m_boxes)
            texts.append(m_recordset->Value(box->dataField()).toString()); // Null: empty
    })
                                 : std::nullopt;
    // An entry that cannot be read is shown like no entry at all.
    current = current && !failure;
    const bool locked = !current || !isUpdatable();
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setBoxText(current ? texts.at(i) : QString());
        m_boxes[i]->setLocked(locked);
        // Must come after setBoxText, which sets the flag itself by changing the text.
        m_boxes[i]->setDataChanged(false);
    }
    emit currentShown();
    if (failure)
        report(*failure);
}

bool DataControl::isUpdatable() const {
    if (!m_database || m_readOnly)
        return false;
    bool updatable = false;
    // A failure while asking counts as not updatable.
    return !engineFailure([&] { updatable = m_database->Updatable(); }) && updatable;
}

QList<BoundTextBox*> DataControl::changedBoxes() const {
    QList<BoundTextBox*> changed;
    for (BoundTextBox* box : m_boxes)
        if (box->dataChanged())
            changed.append(box);
    return changed;
}

bool DataControl::writeBack() {
    const QList<BoundTextBox*> changed = changedBoxes();
    // Nothing to write is a success, so that move() can go on.
    if (changed.isEmpty() || !hasCurrentEntry())
        return true;
    const auto failure = saveEntry(*m_recordset, [&] {
        m_recordset->Edit();
        // Only changed boxes are written; the entry's other fields are not set.
        for (const BoundTextBox* box : changed)
            m_recordset->SetValue(box->dataField(), box->boxText());
    });
    if (failure) {
        report(*failure);
        return false;
    }
    // Reached only after a successful save; after a refused one the flags stay set and the next
    // call tries the same boxes again.
    for (BoundTextBox* box : changed)
        box->setDataChanged(false);
    return true;
}

// The typed texts stay on show until showCurrent() next fills the boxes.
void DataControl::discardEdits() {
    for (BoundTextBox* box : m_boxes)
        box->setDataChanged(false);
}

// Needs a record set with a current entry, which move() checks. A step past either end is taken
// back: with three entries, Next on the third reaches Eof, and MoveLast returns to the third.
void DataControl::moveRecordset(Move where) {
    switch (where) {
    case Move::First:
        m_recordset->MoveFirst();
        break;
    case Move::Previous:
        m_recordset->MovePrevious();
        if (m_recordset->Bof())
            m_recordset->MoveFirst();
        break;
    case Move::Next:
        m_recordset->MoveNext();
        if (m_recordset->Eof())
            m_recordset->MoveLast();
        break;
    case Move::Last:
        m_recordset->MoveLast();
        break;
    }
}

void DataControl::move(Move where) {
    // A refused save stops the move, so the user stays on the entry with the typed texts still
    // there.
    if (!hasCurrentEntry() || !writeBack())
        return;
    const auto failure = engineFailure([&] { moveRecordset(where); });
    // Shown after a failure too, as the boxes must match wherever the record set now stands.
    showCurrent();
    if (failure)
        report(*failure);
}

void DataControl::moveTo(const QByteArray& bookmark) {
    if (!hasCurrentEntry() || !writeBack())
        return;
    const auto failure = engineFailure([&] { m_recordset->setBookmark(bookmark); });
    showCurrent();
    if (failure)
        report(*failure);
}
