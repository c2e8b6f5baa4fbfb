// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "field.h"
#include "index.h"

#include <QVariant>

namespace engine {

// The field of that name, in any letter case, as the stores and their catalogues compare names.
const Field* fieldNamed(const QList<Field>& fields, const QString& name);

// The field of `table` that `index` names as `named`; 3265 when the table has none.
const Field& indexedField(const QList<Field>& fields, const Index& index, const QString& named,
                          const QString& table);

// What a record set's SetValue keeps for `field`: a text as text, a number as a number (3421
// for a value that is none), Null as Null; 3164 for an auto-increment field.
QVariant valueFor(const Field& field, const QVariant& value);

// A field's rules on the value a row is to be saved with: required (3314), zero length (3315),
// size (3163); `table` names the field in the refusal.
void checkFieldRules(const QString& table, const Field& field, const QVariant& value);

} // namespace engine
