// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace interop {

enum class InteropFormat { VCard30, VCard40, Csv };

// The format a --format value names ("vcf", "vcard", "vcard4", "csv"), or that a file's
// extension implies (".vcf" and ".vcard" are vCard 3.0, ".csv" is CSV).
std::optional<InteropFormat> formatNamed(const QString& name);
std::optional<InteropFormat> formatOfFile(const QString& path);

bool isVCard(InteropFormat format);

} // namespace interop
