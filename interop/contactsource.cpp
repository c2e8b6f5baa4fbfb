// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "contactsource.h"

#include "csvreader.h"
#include "vcardcodec.h"
#include "vcardreader.h"

namespace interop {

// Picks the reader that matches the format and hands it over in `source`, or returns the text that
// says why the file cannot be read. `source` is set just before nothing is returned; on a problem
// it stays as it was.
std::optional<QString> ContactSource::open(QIODevice& device, InteropFormat format,
                                           const CsvDialect& csv,
                                           std::unique_ptr<ContactSource>& source) {
    if (isVCard(format)) {
        if (const std::optional<QString> missing = VCardCodec::unavailable())
            return missing;
        source = std::make_unique<VCardReader>(device);
        return std::nullopt;
    }
    auto reader = std::make_unique<CsvReader>(device, csv);
    // The header is read before the reader is handed over, so `next()` starts at the rows.
    if (const std::optional<QString> problem = reader->readHeader())
        return problem;
    source = std::move(reader);
    return std::nullopt;
}

} // namespace interop
