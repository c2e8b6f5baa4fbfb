// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The engine's LIKE pattern against a plain reference matcher: the input is a pattern, a
// zero byte and a value, both UTF-8 (malformed too), folded as SQLite's values are. Whether
// the pattern is accepted and whether it matches must agree with the reference, and the
// engine's walk must not hang on long runs of "*".

#include "fuzztarget.h"

#include "engine/internal/fold.h"
#include "engine/internal/pattern.h"

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using engine::fold::Folded;

using engine::fold::continued;

// How many folded characters from `at` on came from one character of the text.
size_t characterLength(std::u32string_view folded, size_t at) {
    size_t end = at + 1;
    while (end < folded.size() && (folded[end] & continued))
        ++end;
    return end - at;
}

std::u32string unmarked(std::u32string_view folded) {
    std::u32string plain;
    for (const char32_t c : folded)
        plain.push_back(c & ~continued);
    return plain;
}

// The pattern rules read as plainly as they are written: "*" any run, "?" one character,
// "#" one digit, "[list]" and "[!list]" one character in or not in the list, which is
// everything up to the next "]" and must not be empty; in it "x-y" is a range (a "-" first or
// last stands for itself) and a reversed range is an error. A plain character takes one
// folded character; the others take all that one character of the value folded to.
struct Element {
    enum Kind { Literal, One, Digit, Run, Set };
    explicit Element(Kind k, char32_t c = 0) : kind(k), literal(c) {}

    Kind kind;
    char32_t literal;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;
    std::vector<std::u32string> several;

    bool takes(std::u32string_view character) const {
        switch (kind) {
        case One:
            return true;
        case Digit:
            return character.size() == 1 && character[0] >= U'0' && character[0] <= U'9';
        case Set: {
            bool in = false;
            for (const auto& [low, high] : ranges)
                in = in || (character.size() == 1 && low <= character[0] && character[0] <= high);
            for (const std::u32string& member : several)
                in = in || member == unmarked(character);
            return in != negated;
        }
        case Literal:
        case Run:
            break;
        }
        return false;
    }
};

std::optional<std::vector<Element>> referencePattern(std::u32string_view pattern) {
    std::vector<Element> elements;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        if (c == U'*') {
            elements.emplace_back(Element::Run);
        } else if (c == U'?') {
            elements.emplace_back(Element::One);
        } else if (c == U'#') {
            elements.emplace_back(Element::Digit);
        } else if (c != U'[') {
            elements.emplace_back(Element::Literal, c & ~continued);
        } else {
            Element set(Element::Set);
            size_t start = i + 1;
            if (start < pattern.size() && pattern[start] == U'!') {
                set.negated = true;
                ++start;
            }
            const size_t close = pattern.find(U']', start);
            if (close == std::u32string_view::npos || close == start)
                return std::nullopt;
            const std::u32string_view list = pattern.substr(start, close - start);
            for (size_t j = 0; j < list.size(); ++j) {
                if (const size_t length = characterLength(list, j); length > 1) {
                    set.several.push_back(unmarked(list.substr(j, length)));
                    j += length - 1;
                } else if (j + 2 < list.size() && list[j + 1] == U'-' &&
                           characterLength(list, j + 2) == 1) {
                    if (list[j + 2] < list[j])
                        return std::nullopt;
                    set.ranges.emplace_back(list[j], list[j + 2]);
                    j += 2;
                } else {
                    set.ranges.emplace_back(list[j], list[j]);
                }
            }
            elements.push_back(std::move(set));
            i = close;
        }
    }
    return elements;
}

// Every way of splitting the value, from the ends backwards: whether the pattern from element
// p on matches the value from character v on.
bool referenceMatch(const std::vector<Element>& pattern, std::u32string_view value) {
    const size_t width = value.size() + 1;
    std::vector<char> matches((pattern.size() + 1) * width, false);
    const auto at = [&](size_t p, size_t v) -> char& { return matches[p * width + v]; };
    at(pattern.size(), value.size()) = true;
    for (size_t p = pattern.size(); p-- > 0;) {
        for (size_t v = width; v-- > 0;) {
            const bool more = v < value.size();
            const Element& element = pattern[p];
            if (element.kind == Element::Run) {
                at(p, v) = at(p + 1, v) || (more && at(p, v + 1));
            } else if (element.kind == Element::Literal) {
                at(p, v) = more && (value[v] & ~continued) == element.literal && at(p + 1, v + 1);
            } else {
                const size_t length = more ? characterLength(value, v) : 0;
                at(p, v) = more && !(value[v] & continued) &&
                           element.takes(value.substr(v, length)) && at(p + 1, v + length);
            }
        }
    }
    return at(0, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\0'), input.size());
    const std::string_view patternText = input.substr(0, split);
    const std::string_view valueText = input.substr(std::min(split + 1, input.size()));

    using engine::fold::Marks;
    Folded pattern, value, valueUnmarked;
    engine::fold::foldUtf8(pattern, patternText, Marks::Kept);
    engine::fold::foldUtf8(value, valueText, Marks::Kept);
    engine::fold::foldUtf8(valueUnmarked, valueText);
    fuzz::require(unmarked(value) == valueUnmarked, "marks change no folded character");
    // Text that reaches the engine as a QString folds as it does through SQLite.
    const QString asText = QString::fromUtf8(patternText.data(), qsizetype(patternText.size()));
    if (asText.toUtf8() == QByteArray(patternText.data(), qsizetype(patternText.size())))
        fuzz::require(engine::fold::fold(asText, Marks::Kept) == pattern,
                      "a text folds alike from UTF-8");

    QString problem;
    const std::optional<engine::LikePattern> compiled =
        engine::LikePattern::compile(pattern, &problem);
    const std::optional<std::vector<Element>> reference = referencePattern(pattern);
    fuzz::require(compiled.has_value() == reference.has_value(),
                  "a pattern is refused exactly when the reference refuses it");
    if (!compiled) {
        fuzz::require(!problem.isEmpty(), "a refused pattern says what is wrong");
        return 0;
    }
    const bool matches = compiled->matches(compiled->countsCharacters() ? value : valueUnmarked);
    constexpr size_t referenceLimit = 1 << 20; // cells of the reference's table
    if ((reference->size() + 1) * (value.size() + 1) <= referenceLimit)
        fuzz::require(matches == referenceMatch(*reference, value),
                      "the pattern matches exactly when the reference matches");
    return 0;
}
