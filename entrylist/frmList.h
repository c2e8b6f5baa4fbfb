// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebook/entrypages.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class EntryModel;

namespace phonebook {
struct Entry;
}

namespace engine {
class Database;
struct ErrorRecord;
} // namespace engine

namespace Ui {
class frmList;
}

// The list of entries: every entry of the current phone book in a table that filters as the
// user types, opens an entry in the record browser, copies, mails, calls and prints. It
// stays open beside the main window, only reads the phone book, and follows what others
// write to it.
class frmList : public QWidget {
    Q_OBJECT
public:
    explicit frmList(QWidget* parent = nullptr);
    ~frmList() override;

    // Shows every entry of the phone book `fileName` (a relative name is taken in
    // `directory`), opened shared. A failure is told and leaves the list empty.
    bool load(const QString& directory, const QString& fileName);
    // Lets go of the phone book, so that it can be opened exclusively elsewhere.
    void release();
    // Reads the entries again after they were changed; the filter and the entry stay.
    void refresh();

    EntryModel& model() const { return *m_model; }
    QByteArray currentBookmark() const;

signals:
    // Enter or a double-click on an entry.
    void openInBrowser(const QByteArray& bookmark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
    void showAllMatches(bool keepCurrentRow);
    bool showFirstMatches();
    void countAll();
    void showCount();
    void selectRow(int row);
    void openCurrent();
    void copySelection();
    void contextMenu(const QPoint& position);
    void print();
    void exportPdf();
    void reportReadFailure(const engine::ErrorRecord& record);
    QList<phonebook::Entry> selectedEntries() const;
    void setDefaultColumnWidths();
    void restoreLayout();
    void saveLayout() const;

    std::unique_ptr<Ui::frmList> ui;
    EntryModel* m_model;
    std::unique_ptr<engine::Database> m_database;
    QString m_bookPath;
    QString m_bookName;
    std::unique_ptr<EntryPages> m_everything; // the whole book, for its count and order
    int m_total = 0;
    QTimer m_filterTimer;
    QTimer m_allMatches; // after the first ones are shown
    QFileSystemWatcher m_bookWatcher;
    QTimer m_changedElsewhere; // the book was written since the list read it
};
