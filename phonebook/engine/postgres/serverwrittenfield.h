// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "field.h"
#include "servertable.h"

#include <QStringList>
#include <QVariant>

namespace engine {

// What a write of one field sets on a server: the field's own column, then the derived ones
// the engine computes from its value (the order key where the server orders by the field, the
// fold of a text), so that every write path keeps them alike.
class ServerWrittenField {
public:
    ServerWrittenField(const ServerTable& table, const Field& field);

    bool ordered() const { return m_ordered; }
    QStringList columns() const;
    void addValues(const QVariant& value, QVariantList& values) const;

private:
    QString m_name;
    bool m_ordered;
    bool m_folded;
};

} // namespace engine
