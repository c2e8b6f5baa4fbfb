// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unicode/ucol.h>

namespace engine {

// Most comparisons of an index are decided at the first character where two texts differ:
// when both characters carry one primary weight each and the weights differ, that is the
// order at every strength, whatever follows. These are the primary weights of ICU's order
// (of the collator given) as ranks, for the Latin and Greek letters, digits, spaces and
// marks that no contraction involves; an accented letter has its base letter's rank.
// compare() gives the order when the ranks decide it, nullopt when ICU must (a character
// out of the table or in a contraction before the difference, equal weights there).
class PrimaryRanks {
public:
    static constexpr char32_t tableSize = 0x800; // the characters of one or two UTF-8 bytes

    explicit PrimaryRanks(const UCollator* primary); // a collator of primary strength
    std::optional<int> compare(int length1, const unsigned char* text1, int length2,
                               const unsigned char* text2) const noexcept;

private:
    std::array<std::uint16_t, tableSize> m_ranks{}; // by code point; see primaryranks.cpp
};

} // namespace engine
