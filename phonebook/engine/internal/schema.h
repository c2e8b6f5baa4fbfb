// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "field.h"

namespace engine {

// Names of tables, fields, indexes and queries: 1 to 64 characters, no leading space, none
// of . ! [ ] " ` or control characters. 3125 otherwise; `kind` says what was named.
void requireValidName(const QString& name, const QString& kind);

// The SQLite column for a field, with its rules as constraints so that no path around the
// engine stores what the field refuses.
QString columnDefinition(const Field& field);

// The size a new field gets when none is given.
int defaultSize(int type);

} // namespace engine
