// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "keyedrecordset.h"

#include "failure.h"
#include "fieldrules.h"

#include <QCoreApplication>

namespace engine {

// The cursor only stores the reader here. readRow() is pure virtual until the store's own set is
// constructed, so nothing may make the cursor read a row, by reset() or a move, before then.
KeyedRecordset::KeyedRecordset(QString table, KeyCursor::KeysCheck check)
    : m_cursor([this](qint64 key) { return readRow(key); }, std::move(check)),
      m_table(std::move(table)) {}

// A move drops a pending edit once it has moved (one that fails leaves it).
void KeyedRecordset::MoveFirst() {
    m_cursor.moveFirst();
    m_mode = EditState::None;
}

void KeyedRecordset::MoveLast() {
    m_cursor.moveLast();
    m_mode = EditState::None;
}

void KeyedRecordset::MoveNext() {
    m_cursor.moveNext();
    m_mode = EditState::None;
}

void KeyedRecordset::MovePrevious() {
    m_cursor.movePrevious();
    m_mode = EditState::None;
}

void KeyedRecordset::moveTo(int position) {
    m_cursor.moveTo(position);
    m_mode = EditState::None;
}

void KeyedRecordset::setBookmark(const QByteArray& bookmark) {
    if (moveToBookmark(bookmark) < 0)
        fail(Err::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
}

int KeyedRecordset::moveToBookmark(const QByteArray& bookmark) {
    const int position =
        m_cursor.moveToBookmark(bookmark, [this](qint64 key) { return placeInOrder(key); });
    // A bookmark the set does not hold moves nothing, so the pending edit stays.
    if (position >= 0)
        m_mode = EditState::None;
    return position;
}

QVariant KeyedRecordset::Value(const QString& field) const {
    const int column = columnOf(field);
    // During an edit the pending row answers, so a field not yet set after AddNew reads as Null.
    // This comes before requireRow() because AddNew needs no current row.
    if (m_mode != EditState::None)
        return m_pending[column];
    m_cursor.requireRow();
    return m_row[column];
}

void KeyedRecordset::Edit() {
    m_cursor.requireRow();
    // SetValue changes this copy alone; m_row keeps the values as they were read, which
    // updatePending() needs to write only over an unchanged row.
    m_pending = m_row;
    m_changed = QList<bool>(columnCount(), false);
    m_mode = EditState::Edit;
}

void KeyedRecordset::AddNew() {
    // Filled in place: a bulk load adds row after row.
    m_pending.fill(QVariant(), columnCount());
    m_changed.fill(false, columnCount());
    m_mode = EditState::Add;
}

void KeyedRecordset::SetValue(const QString& field, const QVariant& value) {
    const int column = columnOf(field);
    if (m_mode == EditState::None)
        fail(Err::NotEditing,
             QStringLiteral("The field '%1' can be set only after Edit or AddNew.").arg(field));
    const Field* target = fieldOf(column);
    if (!target) // a computed column
        fail(Err::NotUpdatable, QStringLiteral("The field '%1' cannot be updated.").arg(field));
    m_pending[column] = valueFor(*target, value);
    m_changed[column] = true;
}

void KeyedRecordset::Update() {
    if (m_mode == EditState::None)
        fail(Err::NotEditing, QStringLiteral("Update without AddNew or Edit."));
    // A new row has every stored field checked, since one never set is still Null; an edit checks
    // only the fields SetValue touched.
    for (int i = 0; i < columnCount(); ++i)
        if (m_mode == EditState::Add || m_changed[i])
            if (const Field* field = fieldOf(i))
                checkFieldRules(m_table, *field, m_pending[i]);
    if (m_mode == EditState::Add) {
        // The mode is cleared only once the write returns, so a failed insert leaves the pending
        // row to correct and try again.
        insertPending();
        m_mode = EditState::None;
        return;
    }
    // A failed move keeps the edit but may have found the current row gone.
    m_cursor.requireRow();
    updatePending();
    // Read back so that m_row holds what the store now has, from which the next Edit starts.
    if (!readRow(m_cursor.currentKey()))
        failStale(QCoreApplication::translate("engine", "the changes to it were not saved"));
    m_mode = EditState::None;
}

} // namespace engine
