// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "datacontrol.h"

#include "boundtextbox.h"
#include "enginefailure.h"
#include "messages.h"
#include "msgbox.h"

#include <QPainter>
#include <QPolygonF>
#include <QToolButton>

namespace {

// A triangle pointing the way of the move, with a bar for the first and the last entry.
QIcon navigationIcon(DataControl::Move where) {
    const bool back = where == DataControl::Move::First || where == DataControl::Move::Previous;
    const bool toEnd = where == DataControl::Move::First || where == DataControl::Move::Last;
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const qreal tip = back ? 1 : 9;
    const qreal base = back ? 7 : 3;
    painter.drawPolygon(QPolygonF({QPointF(tip, 5), QPointF(base, 1), QPointF(base, 9)}));
    if (toEnd)
        painter.drawRect(QRectF(back ? 0 : 8, 1, 2, 8));
    return QIcon(pixmap);
}

} // namespace

DataControl::DataControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    const struct {
        Move where;
        const char* name;
        const char* tip;
    } buttons[] = {{Move::First, "cmdFirst", "First"},
                   {Move::Previous, "cmdPrevious", "Previous"},
                   {Move::Next, "cmdNext", "Next"},
                   {Move::Last, "cmdLast", "Last"}};
    for (const auto& b : buttons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromLatin1(b.tip));
        button->setIcon(navigationIcon(b.where));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, where = b.where] { move(where); });
        m_buttons.append(button);
    }
}

DataControl::~DataControl() = default;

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
    const int buttonWidth = qMin(width() / 5, height());
    const int lefts[] = {0, buttonWidth, width() - 2 * buttonWidth, width() - buttonWidth};
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(lefts[i], 0, buttonWidth, height());
}

void DataControl::collectBoxes() {
    m_boxes.clear();
    for (QWidget* widget : window()->findChildren<QWidget*>()) {
        auto* box = dynamic_cast<BoundTextBox*>(widget);
        if (box && box->dataSource() == objectName())
            m_boxes.append(box);
    }
}

void DataControl::report(const engine::ErrorRecord& record) {
    if (m_report)
        m_report(record);
    else
        MsgBox::show(window(), record.Description, MsgStyle::Exclamation);
}

void DataControl::Refresh() {
    m_recordset.reset();
    const auto failure = engineFailure([this] {
        if (!m_database && !m_databaseName.isEmpty())
            m_database = engine::Database::OpenDatabase(m_databaseName, m_exclusive, m_readOnly);
        if (m_database)
            m_recordset = m_database->OpenRecordset(m_recordSource, engine::dbOpenDynaset);
    });
    showCurrent();
    if (failure)
        report(*failure);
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
        for (const BoundTextBox* box : m_boxes)
            texts.append(m_recordset->Value(box->dataField()).toString()); // Null: empty
    })
                                 : std::nullopt;
    current = current && !failure;
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setBoxText(current ? texts.at(i) : QString());
        m_boxes[i]->setLocked(!current || m_readOnly);
        m_boxes[i]->setDataChanged(false);
    }
    if (failure)
        report(*failure);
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
    if (changed.isEmpty() || !hasCurrentEntry())
        return true;
    const auto failure = saveEntry(*m_recordset, [&] {
        m_recordset->Edit();
        for (const BoundTextBox* box : changed)
            m_recordset->SetValue(box->dataField(), box->boxText());
    });
    if (failure) {
        report(*failure);
        return false;
    }
    for (BoundTextBox* box : changed)
        box->setDataChanged(false);
    return true;
}

void DataControl::discardEdits() {
    for (BoundTextBox* box : m_boxes)
        box->setDataChanged(false);
}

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
    if (!hasCurrentEntry() || !writeBack())
        return;
    const auto failure = engineFailure([&] { moveRecordset(where); });
    showCurrent();
    if (failure)
        report(*failure);
}
