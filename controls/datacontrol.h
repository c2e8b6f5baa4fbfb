// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/database.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class BoundTextBox;
class QToolButton;

// A data control over the engine: it opens a database shared, runs its record source as an
// updatable record set, fills the text boxes that name it as data source from the current
// entry, writes their changed text back before it moves to another entry, and offers the
// four navigation buttons. A row is read only when it becomes current.
class DataControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE setDatabaseName)
    Q_PROPERTY(QString RecordSource READ RecordSource WRITE setRecordSource)
    Q_PROPERTY(bool Exclusive READ Exclusive WRITE setExclusive)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)

public:
    enum class Move { First, Previous, Next, Last };
    using FailureReport = std::function<void(const engine::ErrorRecord&)>;

    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    const QString& DatabaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }
    const QString& RecordSource() const { return m_recordSource; }
    void setRecordSource(const QString& sql) { m_recordSource = sql; } // used at the next Refresh
    bool Exclusive() const { return m_exclusive; }
    void setExclusive(bool exclusive) { m_exclusive = exclusive; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // How an engine failure of the control's own work reaches the user.
    void setFailureReport(FailureReport report) { m_report = std::move(report); }

    // Opens the database if it is not open yet, runs the record source again and shows its
    // first entry. The control does this by itself the first time it is shown.
    void Refresh();

    engine::Database* Database() const { return m_database.get(); }
    engine::Recordset* Recordset() const { return m_recordset.get(); }
    // Puts another record set of the same database in place and shows its current entry.
    void setRecordset(std::unique_ptr<engine::Recordset> recordset);

    // Fills the bound boxes from the current entry and clears their changed flags; with no
    // current entry the boxes are empty and locked, and so they are over a phone book that
    // cannot be changed. Raises currentShown() when done.
    void showCurrent();
    bool hasCurrentEntry() const;
    // Whether entries can be changed: the database is open, and open for writing.
    bool isUpdatable() const;

    // Writes the boxes whose changed flag is set into the current entry and saves it. A
    // refused save is reported, leaves the entry in the file as it was and keeps the boxes'
    // texts and flags; then this returns false.
    bool writeBack();
    // Whether a box holds a change not written yet.
    bool hasChanges() const { return !changedBoxes().isEmpty(); }
    // Clears every changed flag, so that nothing typed into the boxes is written.
    void discardEdits();

    // A navigation button's step: write back, then move, stopping at the first and last entry.
    // The keys PageUp, PageDown, Ctrl+Home and Ctrl+End anywhere in the window do the same.
    void move(Move where);
    // The same step to the entry a bookmark names (an entry of another list of the file).
    void moveTo(const QByteArray& bookmark);

signals:
    void currentShown();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void collectBoxes();
    void paintButtons();
    void report(const engine::ErrorRecord& record);
    void updateSearchIndex();
    void moveRecordset(Move where);
    QList<BoundTextBox*> changedBoxes() const;

    QString m_databaseName;
    QString m_recordSource;
    bool m_exclusive = false;
    bool m_readOnly = false;
    FailureReport m_report;
    std::unique_ptr<engine::Database> m_database;
    std::unique_ptr<engine::Recordset> m_recordset;
    QList<BoundTextBox*> m_boxes;
    QList<QToolButton*> m_buttons; // first, previous, next, last
    bool m_shownOnce = false;
};
