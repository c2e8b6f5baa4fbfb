// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "keypages.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace engine {

// Where a record set stands among its keys: the current row's position, Bof and Eof, the
// moves, and the rows found gone on the way, which leave the set (a move goes on to the next
// one). The record set reads a row itself, when the cursor makes it current.
class KeyCursor {
public:
    // Reads the row of `key` as the current one; false when it is gone.
    using RowReader = std::function<bool(qint64 key)>;
    // Asked after every key read: true when it put other keys in place (the same rows in
    // another order), so that the key is read again.
    using KeysCheck = std::function<bool()>;

    explicit KeyCursor(RowReader readRow, KeysCheck check = {});

    KeyPages& keys() { return m_keys; }
    qsizetype size() const { return m_keys.size(); }
    // The keys `read` gives, the first row current (none: Bof and Eof); no row is current
    // while they are read, nor after a read that fails.
    void reset(const std::function<KeyPages()>& read);

    bool onRow() const;
    bool bof() const;
    bool eof() const;
    void requireRow() const; // 3021 without a current row
    qsizetype position() const { return m_position; }
    qint64 currentKey() const { return m_currentKey; }
    int absolutePosition() const { return onRow() ? int(m_position) : -1; }

    std::optional<qint64> keyAt(qsizetype position);
    void moveTo(int position); // 3021 outside the set
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    QByteArray bookmark() const;
    // The position of the bookmark's row, made current; -1, with nothing moved, when the set
    // does not hold it. `placeInOrder` may tell where to look first.
    int moveToBookmark(const QByteArray& bookmark,
                       const std::function<std::optional<qsizetype>(qint64)>& placeInOrder);

    void erase(qsizetype position); // a row found gone elsewhere: the set shrinks by it
    void removeCurrent();           // the set deleted its current row: none is current
    void append(qint64 key);        // a row the set added joins its end; Eof stays Eof

private:
    void settle(qsizetype position, int direction);

    RowReader m_readRow;
    KeysCheck m_check;
    KeyPages m_keys;
    qsizetype m_position = -1; // -1: Bof; size: Eof
    qint64 m_currentKey = 0;   // the key of the row at m_position, once it is read
    bool m_onDeleted = false;  // the current row was deleted; a move finds the next one
};

} // namespace engine
