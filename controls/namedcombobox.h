// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

// A combo box that a screen reader names by its accessible name, what it is for, with the
// item it shows as its value. Qt's own reading names a combo box on Linux by that item.
class NamedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit NamedComboBox(QWidget* parent = nullptr);
};
