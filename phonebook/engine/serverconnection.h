// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {

// How an open phone book on a server is reached, for the user to see: where, as whom, and
// whether the connection is encrypted.
struct ServerConnection {
    QString host; // as connected: a name, an address or a socket's directory
    int port = 0;
    QString database;
    QString phonebook; // the phone book's schema
    QString user;
    bool encrypted = false;
    QString protocol; // "TLSv1.3", empty when not encrypted
    QString cipher;
    bool certificateVerified = false; // the server's certificate and name were checked
};

} // namespace engine
