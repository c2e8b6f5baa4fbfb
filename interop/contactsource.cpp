// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "contactsource.h"

#include "csvreader.h"
#include "vcardcodec.h"
#include "vcardreader.h"

namespace interop {

std::unique_ptr<ContactSource> ContactSource::open(QIODevice& device, InteropFormat format,
                                                   QString* problem) {
    if (isVCard(format))
        return VCardCodec::available(problem) ? std::make_unique<VCardReader>(device) : nullptr;
    // The header is read before the reader is handed out: if that fails, the reader is destroyed
    // here and the caller gets null. Likewise, no vCard reader is built until the library is found
    // available.
    auto reader = std::make_unique<CsvReader>(device);
    if (!reader->readHeader(problem))
        return nullptr;
    return reader;
}

} // namespace interop
