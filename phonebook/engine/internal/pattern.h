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
// and values are compared in their folded forms (fold.h). Plain characters compare as they
// fold ("ss" finds "ß"); "?", "#" and a list take one character of the value as the user
// sees it, whatever it folds to, when both are folded with their marks kept.
class LikePattern {
public:
    // The pattern from its folded text; nullopt with `problem` set when it is malformed
    // (an unclosed or empty list, a range whose ends are reversed).
    static std::optional<LikePattern> compile(std::u32string_view folded, QString* problem);

    // `folded` with its marks kept when countsCharacters(), without them otherwise.
    bool matches(std::u32string_view folded) const;
    // Whether the pattern takes single characters ("?", "#", a list), which need the value's
    // marks to know where a character that folds to several ends.
    bool countsCharacters() const { return m_shape == Shape::General; }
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
        std::vector<std::u32string> several; // characters that fold to more than one
        bool contains(std::u32string_view character) const;
    };
    // Patterns of the forms "*text*", "text*", "*text", "text" and "*" take a plain
    // string comparison instead of the general walk.
    enum class Shape { General, Anything, Contains, Prefix, Suffix, Exact };

    static std::optional<std::u32string_view::size_type>
    parseList(std::u32string_view pattern, std::u32string_view::size_type open, List& list);
    void classify();
    bool matchesOne(const Token& token, std::u32string_view character) const;
    bool walk(std::u32string_view value) const;

    std::vector<Token> m_tokens;
    std::vector<List> m_lists;
    Shape m_shape = Shape::General;
    std::u32string m_text; // the literal of the plain shapes
};

} // namespace engine
