// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "namedcombobox.h"
#include "volumes.h"

// The drive list: the installed volumes, one selected. A change of the selection, by the
// user or by code, raises driveChanged() before the call that made it returns.
class DriveList : public NamedComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The selected volume; an empty one while none is selected.
    Volume drive() const;
    // Selects the volume holding `path`, raising driveChanged() if the selection moves.
    void selectDriveOf(const QString& path);
    // The same without driveChanged(): for following a directory that is already current.
    void showDriveOf(const QString& path);

signals:
    void driveChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Volume> m_volumes;
};
