// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace engine {

// What the engine writes beside a row on a server so that the server can order and narrow
// without knowing the engine's Greek order or its folding.
//
// The order key of a value: bytes whose plain byte order (a bytea's) is the file store's order
// of the field, ties included: ICU's tertiary Greek sort key, then the text's own UTF-8 bytes,
// which break the ties the collation leaves as the file store's comparison does. Null is
// empty and sorts first, as it does there; a number sorts as a number.
QByteArray serverOrderKey(const QVariant& value);

// A text as LIKE folds it (fold.h), for the server's trigram index to name candidates by.
QString serverFold(const QString& text);

} // namespace engine
