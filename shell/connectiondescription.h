// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/serverconnection.h"

#include <QCoreApplication>
#include <QString>

// How a phone book on a server is reached, in the user's words: where, as whom, and whether
// anyone on the way could read it or pose as the server.
class ConnectionDescription {
    Q_DECLARE_TR_FUNCTIONS(ConnectionDescription)
public:
    // One line each, as plain text.
    static QString of(const engine::ServerConnection& connection);

private:
    static QString encryption(const engine::ServerConnection& connection);
};
