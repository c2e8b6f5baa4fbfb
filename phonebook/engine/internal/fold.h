// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringView>
#include <string>
#include <string_view>

// The text that LIKE compares: letter case folded, accents and diaeresis dropped, final
// sigma as sigma, so that "ΚΩΣΤΑΣ", "Κώστας" and "κωστας" all fold to "κωστασ". Each
// character is folded on its own (case fold, NFD, nonspacing marks dropped, NFC); a pattern
// and a value go through the same function.
namespace engine::fold {

using Folded = std::u32string;

void appendFolded(Folded& out, char32_t c);

// Replaces `out` with the folded form of the UTF-8 text; `out` keeps its capacity, so a
// value folded for every row costs no allocation.
void foldUtf8(Folded& out, std::string_view utf8);

Folded fold(QStringView text);

} // namespace engine::fold
