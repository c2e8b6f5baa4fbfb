// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QVariant>
#include <memory>

namespace engine {

// An updatable view (dynaset) of a query's rows in the query's order. It holds the rows'
// keys only and reads a row when it becomes current, so a set of a million rows is cheap.
// A Null field is an invalid QVariant, distinct from an empty text.
class Recordset {
public:
    enum class EditState { None, Edit, Add };

    virtual ~Recordset() = default;

    virtual int RecordCount() const = 0; // rows still in the set
    virtual bool Bof() const = 0;        // before the first row (or the set is empty)
    virtual bool Eof() const = 0;        // past the last row (or the set is empty)
    virtual void MoveFirst() = 0;        // on an empty set: 3021
    virtual void MoveLast() = 0;
    virtual void MoveNext() = 0;     // from the last row to Eof; from Eof: 3021
    virtual void MovePrevious() = 0; // from the first row to Bof; from Bof: 3021

    // Positions for a list that shows many rows at once. absolutePosition() is the current
    // row's (0 for the first; -1 when there is none); moveTo() makes the row at a position
    // current as a move does (3021 outside the set); readRows() gives the values of up to
    // `count` rows from `first` on, each in FieldNames() order, without moving. Rows are read
    // by pages of keys from the query's order, so a window anywhere in a set of a million rows
    // costs a page or two; rows deleted elsewhere are left out and the set shrinks by them.
    // A filter is a stored query whose condition tests fields with LIKE against parameters
    // (phonebook's Search): the engine narrows it with its search index, and its RecordCount
    // is the exact count of a full scan.
    virtual int absolutePosition() const = 0;
    virtual void moveTo(int position) = 0;
    virtual QList<QVariantList> readRows(int first, int count) = 0;
    // Names the current row by its key (3021 without one). Setting it makes that row current
    // in any set of the same table that holds it; 3159 in one that does not.
    virtual QByteArray Bookmark() const = 0;
    virtual void setBookmark(const QByteArray& bookmark) = 0;
    // The same, giving the row's position (absolutePosition()); -1, with the current row left
    // as it was, when the bookmark names no row of the set.
    virtual int moveToBookmark(const QByteArray& bookmark) = 0;

    virtual QStringList FieldNames() const = 0;             // in the query's column order
    virtual QVariant Value(const QString& field) const = 0; // current row, or the pending edit

    virtual void Edit() = 0;   // start changing the current row
    virtual void AddNew() = 0; // start a new row; fields without a value stay Null
    virtual void SetValue(const QString& field, const QVariant& value) = 0; // needs Edit/AddNew
    virtual void Update() = 0;              // saves the pending row, committed when it returns
    virtual void CancelUpdate() = 0;        // drops the pending row
    virtual EditState EditMode() const = 0; // whether an edit or a new row is pending

    virtual void Delete() = 0;  // the current row, committed at once; no current row after it
    virtual void Requery() = 0; // runs the query again; the first row becomes current
};

} // namespace engine
