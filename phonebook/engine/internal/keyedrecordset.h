// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "field.h"
#include "keycursor.h"
#include "recordset.h"

namespace engine {

// What every record set of the engine does alike over the keys of its rows, whatever store
// holds them: the cursor's moves and bookmarks, the current row's values and the edit buffer
// with its fields' rules. A store's set reads and writes the rows.
class KeyedRecordset : public Recordset {
public:
    int RecordCount() const override { return int(m_cursor.size()); }
    bool Bof() const override { return m_cursor.bof(); }
    bool Eof() const override { return m_cursor.eof(); }
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;
    int absolutePosition() const override { return m_cursor.absolutePosition(); }
    void moveTo(int position) override;
    QByteArray Bookmark() const override { return m_cursor.bookmark(); }
    void setBookmark(const QByteArray& bookmark) override;
    int moveToBookmark(const QByteArray& bookmark) override;

    QVariant Value(const QString& field) const override;
    void Edit() override;
    void AddNew() override;
    void SetValue(const QString& field, const QVariant& value) override;
    void Update() override;
    void CancelUpdate() override { m_mode = EditState::None; }
    EditState EditMode() const override { return m_mode; }

protected:
    // `table` names a field in a refusal of its rules; `check` as KeyCursor takes it.
    explicit KeyedRecordset(QString table, KeyCursor::KeysCheck check = {});

    // Reads the row of `key` into m_row; false when it is gone.
    virtual bool readRow(qint64 key) = 0;
    virtual int columnOf(const QString& field) const = 0; // 3265 for none
    virtual const Field* fieldOf(int column) const = 0;   // none for a computed column
    virtual int columnCount() const = 0;
    // Where the set's order puts `key`, when the store can tell at once.
    virtual std::optional<qsizetype> placeInOrder(qint64 key) = 0;
    // The pending row written: a new one (joining the cursor's end), or the changed fields of
    // the current one, only over the row as it was read.
    virtual void insertPending() = 0;
    virtual void updatePending() = 0;
    // After a write that changed nothing: the row is gone (3167) or changed (3197).
    [[noreturn]] virtual void failStale(const QString& what) = 0;

    QVariantList m_row;
    KeyCursor m_cursor; // reads m_row
    EditState m_mode = EditState::None;
    QVariantList m_pending;
    QList<bool> m_changed;

private:
    QString m_table;
};

} // namespace engine
