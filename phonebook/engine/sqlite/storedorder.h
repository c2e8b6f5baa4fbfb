// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ordermap.h"

#include <QString>
#include <atomic>
#include <optional>

namespace engine {

class Connection;

// The order map kept in the file, so that a large book has its order at hand when it is
// opened again instead of walking its order index for it. It lives in zd_properties: a
// heading (the change counter it holds at, the table, the field, the number of rows, the
// fields with Null flags) and the rowids by place in pieces. It holds only while the file's
// change counter is the heading's: any later write, the engine's own included, leaves it
// stale until the engine writes it again. The file may come from anyone, so what is read
// back is checked to be an order of rows before it is used.

// Inside the caller's read transaction: the number of rows of `table`, when the stored order
// of it is in step with the file and the table could hold that many.
std::optional<qint64> storedRowCount(Connection& connection, const QString& table);

// Whether the stored order of `table` by `column` is in step with the file.
bool storedOrderInStep(Connection& connection, const QString& table, const QString& column);

// The stored order of `table` by `column`, inside the caller's read transaction; nullopt when
// there is none in step with the file, it is no order of rows, or `stop` is set meanwhile.
std::optional<OrderMap> readStoredOrder(Connection& connection, const QString& table,
                                        const QString& column,
                                        const std::atomic<bool>* stop = nullptr);

// Inside the caller's write transaction: the map, in step with the file, is stored in place
// of what was stored before.
void storeOrder(Connection& connection, const OrderMap& map);

} // namespace engine
