// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "fold.h"

#include <QString>
#include <optional>
#include <vector>

namespace engine {

// A LIKE pattern of the engine: "*" any run of characters, "?" one character, "#" one digit
// (0-9), "[...]" one character of a list and "[!...]" one character not in it; a list holds
// characters and ranges "a-z", and inside it "*", "?", "#" and "[" stand for themselves.
// "-" first or last in a list is itself. Every other character stands for itself. Patterns
// and values are compared in their folded forms (fold.h).
class LikePattern {
public:
    // The pattern from its folded text; nullopt with `problem` set when it is malformed
    // (an unclosed or empty list, a range whose ends are reversed).
    static std::optional<LikePattern> compile(std::u32string_view folded, QString* problem);

    bool matches(std::u32string_view folded) const;
    // "*" alone: every value matches, so none needs folding.
    bool matchesAnything() const { return m_shape == Shape::Anything; }
    // The runs of plain characters the pattern holds, in order: every matching value holds
    // each of them as it stands (the search index looks them up).
    std::vector<std::u32string> literalRuns() const;
    // The text of a "*text*" pattern, which matches a value exactly when the value holds it.
    std::optional<std::u32string> containedText() const {
        return m_shape == Shape::Contains ? std::optional(m_text) : std::nullopt;
    }

private:
    struct Range {
        char32_t low;
        char32_t high;
    };
    struct Token {
        enum class Kind { Literal, AnyOne, Digit, List, AnyRun } kind;
        char32_t literal = 0;
        int list = -1; // index into m_lists
    };
    struct List {
        bool negated = false;
        std::vector<Range> ranges;
        bool contains(char32_t c) const;
    };
    // Patterns of the forms "*text*", "text*", "*text", "text" and "*" take a plain
    // string comparison instead of the general walk.
    enum class Shape { General, Anything, Contains, Prefix, Suffix, Exact };

    static std::optional<std::u32string_view::size_type>
    parseList(std::u32string_view pattern, std::u32string_view::size_type open, List& list);
    void classify();
    bool matchesOne(const Token& token, char32_t c) const;
    bool walk(std::u32string_view value) const;

    std::vector<Token> m_tokens;
    std::vector<List> m_lists;
    Shape m_shape = Shape::General;
    std::u32string m_text; // the literal of the plain shapes
};

} // namespace engine
