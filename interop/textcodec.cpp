// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "textcodec.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace interop {

namespace {

// ICU would give some single-byte sets' bytes without a character as U+001A, a character
// like any other; U+FFFD is the one the readers look for.
void U_CALLCONV markUnreadable(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                               UConverterCallbackReason reason, UErrorCode* error) {
    // The higher reasons are notices that the converter is reset, closed or cloned; there is no
    // text to replace then.
    if (reason > UCNV_IRREGULAR)
        return;
    static const UChar replacement = 0xFFFD;
    *error = U_ZERO_ERROR;
    // The error has to be cleared before this call: while it is set, nothing is written and the
    // conversion stops at the unreadable bytes.
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
}

// `context` is the address of the `lossy` given to encode(). It is only ever set to true, so the
// caller must start it at false.
void U_CALLCONV noteLoss(const void* context, UConverterFromUnicodeArgs* args, const UChar*,
                         int32_t, UChar32, UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR)
        return;
    *static_cast<bool*>(const_cast<void*>(context)) = true;
    *error = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, error);
}

} // namespace

const TextCodec::ByteOrderMark TextCodec::byteOrderMarks[3] = {
    {"\xEF\xBB\xBF", "UTF-8"}, {"\xFF\xFE", "UTF-16LE"}, {"\xFE\xFF", "UTF-16BE"}};

TextCodec::TextCodec(const QString& name) {
    UErrorCode error = U_ZERO_ERROR;
    m_converter = ucnv_open(name.toLatin1().constData(), &error);
    if (U_FAILURE(error))
        m_converter = nullptr;
    // A null converter marks an unknown name; decode(), encode() and the destructor each test for
    // it.
    if (!m_converter)
        return;
    error = U_ZERO_ERROR;
    ucnv_setToUCallBack(m_converter, markUnreadable, nullptr, nullptr, nullptr, &error);
}

TextCodec::~TextCodec() {
    if (m_converter)
        ucnv_close(m_converter);
}

bool TextCodec::isKnown(const QString& name) {
    return !name.isEmpty() && TextCodec(name).m_converter != nullptr;
}

// The converter keeps its state between calls, so blocks must come in file order, with `last` true
// only for the final one. In UTF-8, C3 at the end of one block gives nothing until A9 in the next
// completes "é".
QString TextCodec::decode(QByteArrayView bytes, bool last) {
    if (!m_converter)
        return {};
    // A byte gives at most two UTF-16 units, and a sequence kept from the last block one more.
    QString text(bytes.size() * 2 + 4, Qt::Uninitialized);
    auto* target = reinterpret_cast<UChar*>(text.data());
    const char* source = bytes.data();
    UErrorCode error = U_ZERO_ERROR;
    ucnv_toUnicode(m_converter, &target, target + text.size(), &source, source + bytes.size(),
                   nullptr, last, &error);
    // ICU has moved `target` past the last unit written, so the distance from the start is the
    // length.
    text.truncate(target - reinterpret_cast<UChar*>(text.data()));
    return text;
}

QByteArray TextCodec::encode(const QString& text, bool& lossy) {
    if (!m_converter)
        return {};
    UErrorCode error = U_ZERO_ERROR;
    // Set anew on each call, because the address of an earlier caller's `lossy` may no longer be
    // valid.
    ucnv_setFromUCallBack(m_converter, noteLoss, &lossy, nullptr, nullptr, &error);
    // ICU's figure is the most bytes one UTF-16 unit can take: at 3 bytes, 10 units get a buffer
    // of 34.
    QByteArray bytes(text.size() * ucnv_getMaxCharSize(m_converter) + 4, Qt::Uninitialized);
    error = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(m_converter, bytes.data(), int32_t(bytes.size()),
                                           reinterpret_cast<const UChar*>(text.constData()),
                                           int32_t(text.size()), &error);
    // After a failure the buffer may hold uninitialized bytes, so nothing of it is returned.
    bytes.truncate(U_SUCCESS(error) ? length : 0);
    return bytes;
}

} // namespace interop
