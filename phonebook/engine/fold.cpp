// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fold.h"

#include <array>
#include <memory>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <vector>

namespace engine::fold {

namespace {

constexpr char32_t finalSigma = U'\u03C2';
constexpr char32_t sigma = U'\u03C3';

// The fold of one character through ICU: about a microsecond, so it is done once per
// character of the Basic Multilingual Plane and kept in a table.
Folded foldThroughIcu(char32_t c) {
    UChar source[2];
    int32_t sourceLength = 0;
    U16_APPEND_UNSAFE(source, sourceLength, c);
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, 16> caseFolded{};
    const int32_t foldedLength = u_strFoldCase(caseFolded.data(), int32_t(caseFolded.size()),
                                               source, sourceLength, U_FOLD_CASE_DEFAULT, &status);
    std::array<UChar, 64> decomposed{};
    const int32_t decomposedLength =
        unorm2_normalize(unorm2_getNFDInstance(&status), caseFolded.data(), foldedLength,
                         decomposed.data(), int32_t(decomposed.size()), &status);
    std::array<UChar, 64> kept{};
    int32_t keptLength = 0;
    for (int32_t i = 0; i < decomposedLength && U_SUCCESS(status);) {
        UChar32 cp;
        U16_NEXT(decomposed.data(), i, decomposedLength, cp);
        if (u_charType(cp) != U_NON_SPACING_MARK)
            U16_APPEND_UNSAFE(kept.data(), keptLength, cp);
    }
    std::array<UChar, 64> composed{};
    const int32_t composedLength =
        unorm2_normalize(unorm2_getNFCInstance(&status), kept.data(), keptLength, composed.data(),
                         int32_t(composed.size()), &status);
    if (U_FAILURE(status))
        return Folded(1, c);
    Folded result;
    for (int32_t i = 0; i < composedLength;) {
        UChar32 cp;
        U16_NEXT(composed.data(), i, composedLength, cp);
        result.push_back(cp == finalSigma ? sigma : char32_t(cp));
    }
    return result;
}

// One entry per character: the folded character itself, or one of the two markers below.
constexpr char32_t dropped = 0xFFFFFFFF;
constexpr char32_t expansionFlag = 0x80000000;

class FoldTable {
public:
    // Marks a character that single() leaves to append().
    static constexpr char32_t rare = expansionFlag;

    // What `c` folds to when that is one character of a block already built; `rare` for the
    // rest, which append() folds.
    char32_t single(char32_t c) const {
        if (c <= 0xFFFF) {
            if (const Block* block = m_blocks[c >> 8].get()) {
                if (const char32_t entry = (*block)[c & 0xFF]; entry < expansionFlag)
                    return entry;
            }
        }
        return rare;
    }

    void append(Folded& out, char32_t c) {
        if (c > 0x10FFFF) { // not a character: kept as it is
            out.push_back(c);
            return;
        }
        if (c > 0xFFFF) {
            out += foldThroughIcu(c);
            return;
        }
        const char32_t entry = lookup(c);
        if (entry == dropped)
            return;
        if (entry & expansionFlag)
            out += m_expansions[entry & ~expansionFlag];
        else
            out.push_back(entry);
    }

private:
    using Block = std::array<char32_t, 256>;

    char32_t lookup(char32_t c) {
        std::unique_ptr<Block>& block = m_blocks[c >> 8];
        if (!block)
            block = build(c & 0xFF00);
        return (*block)[c & 0xFF];
    }

    // Blocks are filled when first met, so a run that sees only Greek and Latin text folds
    // a few hundred characters through ICU and no more.
    std::unique_ptr<Block> build(char32_t first) {
        auto block = std::make_unique<Block>();
        for (char32_t offset = 0; offset < 256; ++offset) {
            const char32_t c = first + offset;
            const Folded folded = U16_IS_SURROGATE(c) ? Folded(1, c) : foldThroughIcu(c);
            if (folded.empty()) {
                (*block)[offset] = dropped;
            } else if (folded.size() == 1) {
                (*block)[offset] = folded.front();
            } else {
                (*block)[offset] = expansionFlag | char32_t(m_expansions.size());
                m_expansions.push_back(folded);
            }
        }
        return block;
    }

    std::array<std::unique_ptr<Block>, 256> m_blocks;
    std::vector<Folded> m_expansions;
};

FoldTable& table() {
    static FoldTable instance;
    return instance;
}

} // namespace

void appendFolded(Folded& out, char32_t c) {
    table().append(out, c);
}

void foldUtf8(Folded& out, std::string_view utf8) {
    FoldTable& folds = table();
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const int32_t length = int32_t(utf8.size());
    // Every character takes one byte at least and, but for the rare ones, folds to one
    // character at most: the bytes left are room enough, and the loop writes in place.
    out.resize(utf8.size());
    size_t used = 0;
    for (int32_t i = 0; i < length;) {
        if (bytes[i] < 0x80) { // ASCII folds to its lower case alone, without the table
            const char32_t c = bytes[i++];
            out[used++] = c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
            continue;
        }
        UChar32 cp;
        U8_NEXT_OR_FFFD(bytes, i, length, cp);
        if (const char32_t single = folds.single(char32_t(cp)); single != FoldTable::rare) {
            out[used++] = single;
            continue;
        }
        out.resize(used);
        folds.append(out, char32_t(cp));
        used = out.size();
        out.resize(used + size_t(length - i));
    }
    out.resize(used);
}

Folded fold(QStringView text) {
    Folded out;
    for (const char32_t c : text.toUcs4())
        appendFolded(out, c);
    return out;
}

} // namespace engine::fold
