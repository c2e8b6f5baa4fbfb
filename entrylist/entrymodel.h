// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/errors.h"
#include "phonebook/entrypages.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

// The entries of a phone book as a table: a row is read only when a view asks for it, a page
// of rows at a time, and only the most recent pages are kept, so a million entries cost no
// more than a screenful.
class EntryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LastName, FirstName, Telephone, OtherTelephones, Email, ColumnCount };
    using FailureReport = std::function<void(const engine::ErrorRecord&)>;

    explicit EntryModel(QObject* parent = nullptr);
    ~EntryModel() override;

    // How a failure to read the entries reaches the user: once for each set of entries, after
    // the view has finished painting.
    void setFailureReport(FailureReport report) { m_report = std::move(report); }

    void setEntries(std::unique_ptr<EntryPages> entries);
    EntryPages* entries() const { return m_entries.get(); }
    // The entries shown, for another use; the model shows none then.
    std::unique_ptr<EntryPages> takeEntries();
    // Reads the entries again after they were changed elsewhere.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // What a column shows of an entry, on one line, and the column's title.
    static QString columnText(const phonebook::Entry& entry, int column);
    static QString columnTitle(int column);

    // Nothing when the row cannot be read.
    std::optional<phonebook::Entry> entryAt(int row) const;
    int rowOf(const QByteArray& bookmark) const; // -1 when it is not shown

private:
    const QList<phonebook::Entry>* page(int number) const;
    void resetWith(const std::function<void()>& change);
    void readAhead();
    void report(const engine::ErrorRecord& record) const;

    std::unique_ptr<EntryPages> m_entries;
    int m_count = 0;
    FailureReport m_report;
    mutable QHash<int, QList<phonebook::Entry>> m_pages;
    mutable std::deque<int> m_pageOrder; // oldest first
    mutable bool m_reported = false;
    QTimer m_readAhead;
};
