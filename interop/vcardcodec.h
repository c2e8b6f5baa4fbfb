#pragma once

#include "contact.h"

#include <QByteArray>

namespace interop {

enum class VCardVersion { V30, V40 };

// One vCard read into a contact, and a contact written as one. Cards of 2.1 (quoted-printable,
// CHARSET=), 3.0 and 4.0 are read; folding and escapes are undone.
class VCardCodec {
public:
    static Contact read(const QByteArray& card);
    static QByteArray write(const Contact& contact, VCardVersion version);
};

} // namespace interop
