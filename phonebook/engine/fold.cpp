// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fold.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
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

// Shared by every thread that folds (a scan of the file runs on several, parallelscan.h): a
// block is built whole under the lock and then published, and never changes after.
class FoldTable {
public:
    // Marks a character that single() leaves to append().
    static constexpr char32_t rare = expansionFlag;

    // What `c` folds to when that is one character of a block already built; `rare` for the
    // rest, which append() folds.
    char32_t single(char32_t c) const {
        if (c <= 0xFFFF) {
            if (const Block* block = m_blocks[c >> 8].load(std::memory_order_acquire)) {
                if (const char32_t entry = block->entries[c & 0xFF]; entry < expansionFlag)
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
        const Block& block = blockOf(c);
        const char32_t entry = block.entries[c & 0xFF];
        if (entry == dropped)
            return;
        if (entry & expansionFlag)
            out += block.expansions[entry & ~expansionFlag];
        else
            out.push_back(entry);
    }

private:
    struct Block {
        std::array<char32_t, 256> entries;
        std::vector<Folded> expansions; // named by the entries with the flag
    };

    const Block& blockOf(char32_t c) {
        std::atomic<const Block*>& slot = m_blocks[c >> 8];
        if (const Block* block = slot.load(std::memory_order_acquire))
            return *block;
        const std::lock_guard<std::mutex> lock(m_building);
        if (const Block* block = slot.load(std::memory_order_relaxed))
            return *block;
        std::unique_ptr<const Block>& owned = m_owned[c >> 8];
        owned = build(c & 0xFF00);
        slot.store(owned.get(), std::memory_order_release);
        return *owned;
    }

    // Blocks are filled when first met, so a run that sees only Greek and Latin text folds
    // a few hundred characters through ICU and no more.
    static std::unique_ptr<const Block> build(char32_t first) {
        auto block = std::make_unique<Block>();
        for (char32_t offset = 0; offset < 256; ++offset) {
            const char32_t c = first + offset;
            const Folded folded = U16_IS_SURROGATE(c) ? Folded(1, c) : foldThroughIcu(c);
            if (folded.empty()) {
                block->entries[offset] = dropped;
            } else if (folded.size() == 1) {
                block->entries[offset] = folded.front();
            } else {
                block->entries[offset] = expansionFlag | char32_t(block->expansions.size());
                block->expansions.push_back(folded);
            }
        }
        return block;
    }

    std::array<std::atomic<const Block*>, 256> m_blocks{};
    std::array<std::unique_ptr<const Block>, 256> m_owned;
    std::mutex m_building;
};

FoldTable& table() {
    static FoldTable instance;
    return instance;
}

} // namespace

void appendFolded(Folded& out, char32_t c, Marks marks) {
    const size_t first = out.size();
    table().append(out, c);
    if (marks == Marks::Kept)
        for (size_t i = first + 1; i < out.size(); ++i)
            out[i] |= continued;
}

void foldUtf8(Folded& out, std::string_view utf8, Marks marks) {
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
        appendFolded(out, char32_t(cp), marks);
        used = out.size();
        out.resize(used + size_t(length - i));
    }
    out.resize(used);
}

Folded fold(QStringView text, Marks marks) {
    Folded out;
    for (const char32_t c : text.toUcs4())
        appendFolded(out, c, marks);
    return out;
}

} // namespace engine::fold
