// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "connectiondescription.h"

#include <QStringList>

// Describes a server connection in four lines joined by newlines, the last of them from
// encryption(), which looks at the protocol and the certificate only when the connection is
// encrypted.
QString ConnectionDescription::of(const engine::ServerConnection& connection) {
    // Port 5432 on host "db" reads "db, port 5432"; port 0 leaves "db" alone.
    const QString place =
        connection.port > 0
            ? tr("%1, port %2").arg(connection.host, QString::number(connection.port))
            : connection.host;
    // Both names go into one arg() call, so a "%2" inside a phone book's name stays as it is.
    return QStringList{
        tr("Phone book %1 in the database %2").arg(connection.phonebook, connection.database),
        tr("Server: %1").arg(place), tr("User: %1").arg(connection.user), encryption(connection)}
        .join(QLatin1Char('\n'));
}

QString ConnectionDescription::encryption(const engine::ServerConnection& connection) {
    if (!connection.encrypted)
        return tr("Not encrypted");
    const QString protocol = connection.protocol.isEmpty() ? tr("TLS") : connection.protocol;
    return (connection.certificateVerified ? tr("Encrypted (%1), certificate verified")
                                           : tr("Encrypted (%1), certificate not verified"))
        .arg(protocol);
}
