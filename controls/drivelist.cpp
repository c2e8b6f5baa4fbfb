// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "drivelist.h"

#include "plaintext.h"

#include <QDir>
#include <QEvent>
#include <QSignalBlocker>
#include <QStylePainter>

DriveList::DriveList(QWidget* parent)
    : NamedComboBox(parent), m_volumes(Volumes::installed().list()) {
    for (const Volume& volume : m_volumes) {
        addItem(volume.name, volume.root);
        setItemData(count() - 1, plainToolTip(QDir::toNativeSeparators(volume.root)),
                    Qt::ToolTipRole);
    }
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit driveChanged();
    });
}

// The selected volume's tooltip is its path, whichever way it was selected.
bool DriveList::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        setToolTip(itemData(currentIndex(), Qt::ToolTipRole).toString());
    return NamedComboBox::event(event);
}

// A name longer than the box ends in an ellipsis rather than running out of sight.
void DriveList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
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
