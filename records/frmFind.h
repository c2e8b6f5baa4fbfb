// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <memory>

class BoundTextBox;
class DataControl;
namespace engine {
struct ErrorRecord;
}
class QKeyEvent;

namespace Ui {
class frmFind;
}

// The record browser: the entries of the current phone book one at a time, edited in place,
// with Insert, Delete and Search. Normal mode shows the full list, results mode a search
// result. Edits are written when the user moves on and when the browser closes by Ok or its
// close box, and dropped by Cancel.
class frmFind : public QDialog {
    Q_OBJECT

public:
    explicit frmFind(QWidget* parent = nullptr);
    ~frmFind() override;

    DataControl& Data1() const;

    // Once the browser is shown on the full list, it moves to this entry as the user would.
    void startAt(const QByteArray& bookmark) { m_startAt = bookmark; }

    // Every way the browser closes comes here; the current entry is written back first, and a
    // refused write keeps the browser open unless the user chooses to drop the edits.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void cancel();
    void insert();
    void deleteCurrent();
    void search();
    void enterResultsMode();
    void leaveResultsMode();
    void takeFocusAfterModeChange();
    void followData();
    void reportDataFailure(const engine::ErrorRecord& record);
    void takeTheirsOrKeepMine();
    void addAgainOrDrop(const engine::ErrorRecord& record);
    void showNextAfterGone();
    QList<std::pair<QString, BoundTextBox*>> labelledBoxes() const;

    std::unique_ptr<Ui::frmFind> ui;
    QString m_caption;
    QByteArray m_startAt;
};
