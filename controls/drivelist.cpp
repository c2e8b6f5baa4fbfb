// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "drivelist.h"

#include <QSignalBlocker>

DriveList::DriveList(QWidget* parent) : QComboBox(parent), m_volumes(Volumes::installed().list()) {
    for (const Volume& volume : m_volumes)
        addItem(volume.name, volume.root);
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit driveChanged();
    });
}

Volume DriveList::drive() const {
    return m_volumes.value(currentIndex());
}

void DriveList::selectDriveOf(const QString& path) {
    const int holder = volumeHolding(m_volumes, path);
    if (holder >= 0)
        setCurrentIndex(holder);
}

void DriveList::showDriveOf(const QString& path) {
    const QSignalBlocker quiet(this);
    selectDriveOf(path);
}
