// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

struct UConverter;

namespace interop {

// A character set by the name ICU knows it by, for reading a file block by block (a sequence
// cut between two blocks is joined) and writing it line by line.
class TextCodec {
public:
    // A name ICU does not know gives a codec that reads and writes nothing (isKnown tells).
    explicit TextCodec(const QString& name);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    static bool isKnown(const QString& name);

    // The byte-order marks of the Unicode sets: what a file in one may start with, and what
    // an export in one starts with.
    struct ByteOrderMark {
        QByteArrayView bytes;
        const char* encoding;
    };
    static const ByteOrderMark byteOrderMarks[3];

    // Bytes the character set has no character for become U+FFFD, which no contact holds.
    QString decode(QByteArrayView bytes, bool last);
    // Characters the character set lacks become "?"; `lossy` tells.
    QByteArray encode(const QString& text, bool& lossy);

    static constexpr QChar unreadable = QChar(0xFFFD);

private:
    UConverter* m_converter = nullptr;
};

} // namespace interop
