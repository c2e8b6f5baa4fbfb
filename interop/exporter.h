// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "importer.h"

namespace interop {

// Writes every entry of a phone book, in its last-name order, as vCards or as CSV rows with a
// header of our field names (in the dialect given, UTF-8 with commas by default). The file
// appears whole or not at all, and never in place of the phone book or of anything but a
// plain file (ExportTarget); "-" is standard output.
class Exporter {
    Q_DECLARE_TR_FUNCTIONS(Exporter)
public:
    static Summary run(const QString& book, const QString& file, InteropFormat format,
                       const CsvDialect& csv = {}, const Progress& progress = {});
};

} // namespace interop
