// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "servertable.h"

#include <QVariantList>
#include <functional>

namespace engine {

class ServerSession;

// A COPY is one statement under the session's bound on a statement's time: a long load goes
// in several, this many rows each (a few seconds' work).
constexpr qsizetype copyRowsPerStatement = 50000;

// Database::appendRows on a server, inside the transaction the session has open: the rows
// through COPY, their values held to the fields' rules and its derived columns computed by
// the engine, as a record set's AddNew and Update would. A refused row throws with the
// engine's number and leaves the transaction as it was before the call, none of the rows in
// it.
void copyRows(ServerSession& session, const ServerTable& table, const QStringList& fields,
              const std::function<bool(QVariantList&)>& next);

} // namespace engine
