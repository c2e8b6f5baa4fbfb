// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "primaryranks.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <vector>

namespace engine {

namespace {

constexpr std::uint16_t unknown = 0; // the text goes to ICU
constexpr std::uint16_t plain = 1;   // in no contraction: an equal start may be passed over
constexpr std::uint16_t firstRank = 2;
constexpr int ended = -1; // a text that has ended sorts first

using OwnedSet = std::unique_ptr<USet, decltype(&uset_close)>;

// The first code point of every contraction and prefix context of the collator: a
// character whose weights may depend on the ones after it. (One in the middle of a
// contraction depends on its first, which is before it.)
OwnedSet contractionStarts(const UCollator* collator) {
    UErrorCode status = U_ZERO_ERROR;
    const OwnedSet contractions(uset_openEmpty(), uset_close);
    OwnedSet starts(uset_openEmpty(), uset_close);
    ucol_getContractionsAndExpansions(collator, contractions.get(), nullptr, true, &status);
    for (int32_t i = 0; i < uset_getItemCount(contractions.get()); ++i) {
        UChar32 start = 0, end = 0;
        std::array<UChar, 64> text{};
        const int32_t length = uset_getItem(contractions.get(), i, &start, &end, text.data(),
                                            int32_t(text.size()), &status);
        if (length == 0) {
            uset_addRange(starts.get(), start, end);
        } else if (length > 0) {
            int32_t at = 0;
            UChar32 first = 0;
            U16_NEXT(text.data(), at, std::min(length, int32_t(text.size())), first);
            uset_add(starts.get(), first);
        }
    }
    if (U_FAILURE(status))
        uset_addRange(starts.get(), 0, 0x10FFFF); // nothing is plain then
    return starts;
}

// The character whose primary weight `c` has, when it has exactly one: `c` itself when it
// maps to one collation element, or the base of a letter with accents that ICU maps as the
// base with them; nullopt otherwise.
std::optional<UChar32> primaryCarrier(const UCollator* primary, const USet* expansions,
                                      const USet* contractions, UChar32 c) {
    const auto weighs = [&](const UChar* a, int32_t aLength, const UChar* b, int32_t bLength) {
        return ucol_strcoll(primary, a, aLength, b, bLength);
    };
    const UChar empty = 0;
    UChar single[2];
    int32_t singleLength = 0;
    U16_APPEND_UNSAFE(single, singleLength, c);
    if (weighs(single, singleLength, &empty, 0) == UCOL_EQUAL)
        return std::nullopt; // no primary weight at all
    if (!uset_contains(expansions, c))
        return c;
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    std::array<UChar, 8> parts{};
    const int32_t length =
        unorm2_getDecomposition(nfd, c, parts.data(), int32_t(parts.size()), &status);
    if (U_FAILURE(status) || length < 2)
        return std::nullopt;
    int32_t at = 0;
    UChar32 base = 0;
    U16_NEXT(parts.data(), at, length, base);
    if (base >= UChar32(PrimaryRanks::tableSize) || uset_contains(expansions, base) ||
        uset_contains(contractions, base) ||
        weighs(single, singleLength, parts.data(), at) != UCOL_EQUAL)
        return std::nullopt;
    while (at < length) { // the accents weigh nothing at this strength
        const int32_t from = at;
        UChar32 mark = 0;
        U16_NEXT(parts.data(), at, length, mark);
        if (weighs(parts.data() + from, at - from, &empty, 0) != UCOL_EQUAL)
            return std::nullopt;
    }
    return base;
}

} // namespace

PrimaryRanks::PrimaryRanks(const UCollator* primary) {
    UErrorCode status = U_ZERO_ERROR;
    const OwnedSet contractions = contractionStarts(primary);
    const OwnedSet expansions(uset_openEmpty(), uset_close);
    ucol_getContractionsAndExpansions(primary, nullptr, expansions.get(), true, &status);
    if (U_FAILURE(status))
        return; // every text goes to ICU
    // Latin and Greek letters, digits, spaces and marks: the texts of a phone book.
    std::vector<std::pair<UChar32, UChar32>> carried; // (character, the one with its weight)
    for (const auto& [first, last] : {std::pair{0x20, 0x7E}, {0xA0, 0xFF}, {0x370, 0x3FF}}) {
        for (UChar32 c = first; c <= last; ++c) {
            if (u_charType(c) == U_UNASSIGNED || uset_contains(contractions.get(), c))
                continue;
            m_ranks[size_t(c)] = plain;
            if (u_getCombiningClass(c) != 0)
                continue;
            if (const std::optional<UChar32> carrier =
                    primaryCarrier(primary, expansions.get(), contractions.get(), c))
                carried.push_back({c, *carrier});
        }
    }
    const auto order = [&](UChar32 a, UChar32 b) {
        UChar textA[2], textB[2];
        int32_t lengthA = 0, lengthB = 0;
        U16_APPEND_UNSAFE(textA, lengthA, a);
        U16_APPEND_UNSAFE(textB, lengthB, b);
        return ucol_strcoll(primary, textA, lengthA, textB, lengthB);
    };
    std::sort(carried.begin(), carried.end(),
              [&](const auto& a, const auto& b) { return order(a.second, b.second) < 0; });
    std::uint16_t rank = firstRank;
    for (size_t i = 0; i < carried.size(); ++i) {
        if (i > 0 && order(carried[i - 1].second, carried[i].second) != UCOL_EQUAL)
            ++rank;
        m_ranks[size_t(carried[i].first)] = rank;
    }
}

namespace {

// The code point at `at` of a UTF-8 text, and its length in bytes; a length of 0 for one of
// three bytes or more, or a malformed one.
std::pair<char32_t, int> decode(const unsigned char* text, int length, int at) {
    const int start = at;
    UChar32 c = 0;
    U8_NEXT(text, at, length, c);
    if (c < 0 || char32_t(c) >= PrimaryRanks::tableSize)
        return {0, 0};
    return {char32_t(c), at - start};
}

} // namespace

std::optional<int> PrimaryRanks::compare(int length1, const unsigned char* text1, int length2,
                                         const unsigned char* text2) const noexcept {
    const int common = std::min(length1, length2);
    int at = 0;
    while (at < common && text1[at] == text2[at])
        ++at;
    if (at == length1 && at == length2)
        return std::nullopt;
    const unsigned char* going = at < length1 ? text1 : text2; // has a byte at `at`
    while (at > 0 && (going[at] & 0xC0) == 0x80)               // back to the start of its character
        --at;
    for (int i = 0; i < at;) {
        const auto [c, size] = decode(text1, length1, i);
        if (size == 0 || m_ranks[c] == unknown)
            return std::nullopt;
        i += size;
    }
    const auto rankAt = [&](const unsigned char* text, int length) -> int {
        if (at >= length)
            return ended;
        const auto [c, size] = decode(text, length, at);
        return size == 0 ? int(unknown) : m_ranks[c];
    };
    const int rank1 = rankAt(text1, length1);
    const int rank2 = rankAt(text2, length2);
    const auto weighed = [](int rank) { return rank == ended || rank >= firstRank; };
    if (!weighed(rank1) || !weighed(rank2) || rank1 == rank2)
        return std::nullopt;
    return rank1 < rank2 ? -1 : 1;
}

} // namespace engine
