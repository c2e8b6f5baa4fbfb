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
// CHARSET=), 3.0 and 4.0 are read; folding and escapes are undone.
class VCardCodec {
    Q_DECLARE_TR_FUNCTIONS(VCardCodec)
public:
    // False, with `problem` set, when the vCard library cannot be loaded: then neither reads
    // nor writes.
    static bool available(QString* problem);
    // None, with `problem` set, when the card's text cannot be read as any character set.
    static std::optional<Contact> read(const QByteArray& card, QString* problem);
    static QByteArray write(const Contact& contact, VCardVersion version);
};

} // namespace interop
