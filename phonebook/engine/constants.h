// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

// The numbers and texts that callers hand the engine: field types and attributes, the
// CreateDatabase option, the record-set type and the Greek locale.
constexpr int dbLong = 4;
constexpr int dbText = 10;
constexpr int dbAutoIncrField = 16; // Field::Attributes
constexpr int dbVersion30 = 32;     // CreateDatabase option
constexpr int dbOpenDynaset = 2;
inline const QString dbLangGreek = QStringLiteral(";LANGID=0x0408;CP=1253;COUNTRY=0");

} // namespace engine
