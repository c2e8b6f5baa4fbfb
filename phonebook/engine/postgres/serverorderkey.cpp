// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverorderkey.h"

#include "fold.h"

#include <memory>
#include <unicode/ucol.h>

namespace engine {

namespace {

using OwnedCollator = std::unique_ptr<UCollator, decltype(&ucol_close)>;

// The collator of the "greek" collation: tertiary strength, one per thread as there.
UCollator* orderCollator() {
    thread_local const OwnedCollator collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        OwnedCollator opened(ucol_open("el", &status), ucol_close);
        ucol_setStrength(opened.get(), UCOL_TERTIARY);
        return opened;
    }();
    return collator.get();
}

QByteArray textKey(const QString& text) {
    const auto* utf16 = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = int32_t(text.size());
    QByteArray key(qsizetype(length) * 4 + 16, Qt::Uninitialized);
    int32_t size = ucol_getSortKey(orderCollator(), utf16, length,
                                   reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    if (size > key.size()) {
        key.resize(size);
        size = ucol_getSortKey(orderCollator(), utf16, length,
                               reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    }
    // The sort key ends with its one zero byte, so no key is the start of another: the bytes
    // after it are compared only between texts the collation holds equal.
    key.truncate(size);
    return key + text.toUtf8();
}

// Big-endian with the sign bit turned over: byte order is number order.
QByteArray numberKey(qint64 number) {
    auto bits = quint64(number) ^ (quint64(1) << 63);
    QByteArray key(8, Qt::Uninitialized);
    for (int i = 7; i >= 0; --i, bits >>= 8)
        key[i] = char(bits & 0xFF);
    return key;
}

} // namespace

QByteArray serverOrderKey(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString)
        return textKey(value.toString());
    return numberKey(value.toLongLong());
}

QString serverFold(const QString& text) {
    QString folded;
    for (char32_t c : fold::fold(text)) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD; // as the file's search index keeps it
        folded += QString::fromUcs4(&c, 1);
    }
    return folded;
}

} // namespace engine
