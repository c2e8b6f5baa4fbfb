// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "keycursor.h"

#include "failure.h"

#include <algorithm>

namespace engine {

namespace {

[[noreturn]] void failNoCurrentRow() {
    fail(Err::NoCurrentRecord, QStringLiteral("No current record."));
}

} // namespace

KeyCursor::KeyCursor(RowReader readRow, KeysCheck check)
    : m_readRow(std::move(readRow)), m_check(std::move(check)) {}

void KeyCursor::reset(const std::function<KeyPages()>& read) {
    m_onDeleted = false;
    m_position = -1;
    m_keys = {};
    m_keys = read();
    if (!m_keys.empty())
        settle(0, 1);
}

bool KeyCursor::onRow() const {
    return !m_onDeleted && m_position >= 0 && m_position < m_keys.size();
}

bool KeyCursor::bof() const {
    return !m_onDeleted && (m_keys.empty() || m_position < 0);
}

bool KeyCursor::eof() const {
    return !m_onDeleted && (m_keys.empty() || m_position >= m_keys.size());
}

void KeyCursor::requireRow() const {
    if (!onRow())
        failNoCurrentRow();
}

std::optional<qint64> KeyCursor::keyAt(qsizetype position) {
    std::optional<qint64> key = m_keys.at(position);
    if (m_check && m_check())
        key = m_keys.at(position);
    return key;
}

// Makes the row at `position` current; a row that is gone is dropped from the set and the
// next one in `direction` is taken instead.
void KeyCursor::settle(qsizetype position, int direction) {
    while (position >= 0 && position < m_keys.size()) {
        const qsizetype size = m_keys.size();
        const std::optional<qint64> key = keyAt(position);
        if (!key && m_keys.size() == size)
            failNoCurrentRow(); // not to be: a page read holds the position it was read for
        if (!key) {             // the order ended sooner: rows were deleted meanwhile
            position = std::min(position, m_keys.size() - 1);
            if (direction > 0)
                position = m_keys.size();
            continue;
        }
        // A read that fails leaves the set where it was, a deleted row still deleted.
        if (m_readRow(*key)) {
            m_onDeleted = false;
            m_position = position;
            m_currentKey = *key;
            return;
        }
        m_keys.erase(position);
        // The current row keeps its key; if it is the row that is gone, it is a deleted row.
        if (position < m_position)
            --m_position;
        else if (position == m_position && !m_onDeleted)
            m_onDeleted = true;
        if (direction < 0)
            --position;
    }
    m_onDeleted = false;
    m_position = position < 0 ? -1 : m_keys.size();
}

void KeyCursor::moveTo(int position) {
    if (position < 0 || position >= m_keys.size())
        failNoCurrentRow();
    settle(position, 1);
}

void KeyCursor::moveFirst() {
    if (m_keys.empty())
        failNoCurrentRow();
    settle(0, 1);
}

void KeyCursor::moveLast() {
    if (m_keys.empty())
        failNoCurrentRow();
    settle(m_keys.size() - 1, -1);
}

void KeyCursor::moveNext() {
    if (eof())
        failNoCurrentRow();
    settle(m_onDeleted ? m_position : m_position + 1, 1);
}

void KeyCursor::movePrevious() {
    if (bof())
        failNoCurrentRow();
    settle(m_position - 1, -1);
}

QByteArray KeyCursor::bookmark() const {
    requireRow();
    return QByteArray::number(m_currentKey);
}

int KeyCursor::moveToBookmark(const QByteArray& bookmark,
                              const std::function<std::optional<qsizetype>(qint64)>& placeInOrder) {
    bool isKey = false;
    const qint64 key = bookmark.toLongLong(&isKey);
    if (!isKey)
        return -1;
    std::optional<qsizetype> found;
    if (const std::optional<qsizetype> place = placeInOrder(key))
        if (*place < m_keys.size() && keyAt(*place) == key)
            found = place;
    for (qsizetype position = 0; !found && position < m_keys.size(); ++position)
        if (keyAt(position) == key)
            found = position;
    if (!found)
        return -1;
    settle(*found, 1);
    return absolutePosition();
}

void KeyCursor::erase(qsizetype position) {
    m_keys.erase(position);
    if (position < m_position)
        --m_position;
}

void KeyCursor::removeCurrent() {
    m_keys.erase(m_position);
    m_onDeleted = true;
}

void KeyCursor::append(qint64 key) {
    const bool atEof = m_position >= m_keys.size();
    m_keys.append(key);
    if (atEof)
        m_position = m_keys.size();
}

} // namespace engine
