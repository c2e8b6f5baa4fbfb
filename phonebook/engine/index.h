// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "field.h"

#include <QList>
#include <QString>

namespace engine {

// An index of a table definition over the fields appended to it, in their order.
struct Index {
    QString Name;
    bool Primary = false;
    bool Unique = false;
    QList<Field> Fields;

    void AppendField(const Field& field) { Fields.append(field); }
};

} // namespace engine
