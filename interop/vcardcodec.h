// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "contact.h"

#include <QByteArray>
#include <QCoreApplication>
#include <optional>

namespace interop {

enum class VCardVersion { V30, V40 };

// One vCard read into a contact, and a contact written as one. Cards of 2.1 (quoted-printable,
// CHARSET=), 3.0 and 4.0 are read; folding and escapes are undone. Written lines are folded
// at 75 octets.
class VCardCodec {
    Q_DECLARE_TR_FUNCTIONS(VCardCodec)
public:
    // Why the vCard library cannot be loaded, or nothing: without it, neither reads nor
    // writes.
    static std::optional<QString> unavailable();
    // Why the card cannot be read (its text in no character set we know), or nothing.
    static std::optional<QString> read(const QByteArray& card, Contact& contact);
    // Nothing, or why no card could be written (the vCard library is missing).
    static std::optional<QString> write(const Contact& contact, VCardVersion version,
                                        QByteArray& card);

private:
    static QByteArray folded(const QByteArray& unfoldedLines);
};

} // namespace interop
