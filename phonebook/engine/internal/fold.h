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

// Some characters fold to several ("ß" to "ss", "ﬁ" to "fi"). Folded with `Marks::Kept`, the
// second and later characters of such a fold carry this bit, so that a pattern's "?" or list
// can still take one character of the text as the user sees it.
constexpr char32_t continued = 0x40000000;
enum class Marks { None, Kept };

void appendFolded(Folded& out, char32_t c, Marks marks = Marks::None);

// Replaces `out` with the folded form of the UTF-8 text; `out` keeps its capacity, so a
// value folded for every row costs no allocation.
void foldUtf8(Folded& out, std::string_view utf8, Marks marks = Marks::None);

Folded fold(QStringView text, Marks marks = Marks::None);

} // namespace engine::fold
