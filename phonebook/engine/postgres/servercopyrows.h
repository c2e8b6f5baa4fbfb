// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "servertable.h"

#include <QVariantList>
#include <functional>

namespace engine {

class ServerSession;

// Database::appendRows on a server, inside the transaction the session has open: every row
// through one COPY, its values held to the fields' rules and its derived columns computed by
// the engine, as a record set's AddNew and Update would. A refused row throws with the
// engine's number and leaves the transaction as it was before the call, none of the rows in it.
void copyRows(ServerSession& session, const ServerTable& table, const QStringList& fields,
              const std::function<bool(QVariantList&)>& next);

} // namespace engine
