// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "lastwrite.h"

#include "derivedstate.h"
#include "originseal.h"

#include "catalog.h"
#include "connection.h"

namespace engine {

namespace {

// Keeps one property with a change counter and its seal, written by sealLastWrite before the
// commit and taken apart again by lastWriteSealed, which makes the seal anew from the counter it
// reads.
const QString sealKey = QStringLiteral("LastWrite");

OriginSeal sealOf(qint64 counter) {
    OriginSeal seal("last write");
    seal.add(counter);
    return seal;
}

} // namespace

void sealLastWrite(Connection& connection) {
    // The commit that ends this transaction raises the counter by one.
    const qint64 counter = connection.fileChangeCounter() + 1;
    setProperty(connection, sealKey,
                QString::number(counter) + ' ' + QString::fromLatin1(sealOf(counter).text()));
}

bool lastWriteSealed(Connection& connection) {
    if (connection.journalLeft())
        return false;
    bool sealed = false;
    connection.atomically([&] {
        const QStringList stored = property(connection, sealKey).value_or(QString()).split(' ');
        bool read = false;
        const qint64 counter = stored.size() == 2 ? stored[0].toLongLong(&read) : -1;
        // The order matters: read is true only when the property split into two parts, so
        // stored[1] exists by then. A missing property splits into one empty part and leaves the
        // file unsealed.
        sealed = read && DerivedState::inStep(connection, counter) &&
                 sealOf(counter).matches(stored[1].toLatin1());
    });
    return sealed;
}

} // namespace engine
