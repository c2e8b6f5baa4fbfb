// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

// Whether a phone book's name names one on a PostgreSQL server: a connection URI
// ("postgresql://", "postgres://") or a libpq service ("service="). Every other name is a
// file's, taken as it stands.
bool isServerName(const QString& name);

} // namespace engine
