// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "interopformat.h"

#include "engine/servername.h"

#include <QFileInfo>

namespace interop {

// Maps format names and file extensions to an InteropFormat, ignoring case and giving nullopt for
// unknown ones.
std::optional<InteropFormat> formatNamed(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("vcf") || lower == QLatin1String("vcard") ||
        lower == QLatin1String("vcard3"))
        return InteropFormat::VCard30;
    if (lower == QLatin1String("vcard4"))
        return InteropFormat::VCard40;
    if (lower == QLatin1String("csv"))
        return InteropFormat::Csv;
    return std::nullopt;
}

std::optional<InteropFormat> formatOfFile(const QString& path) {
    // A server's phone book has no extension, whatever its last letters.
    if (engine::isServerName(path))
        return std::nullopt;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("vcard"))
        return InteropFormat::VCard30;
    return formatNamed(suffix);
}

// Every format except Csv counts as a vCard, including one added later.
bool isVCard(InteropFormat format) {
    return format != InteropFormat::Csv;
}

} // namespace interop
