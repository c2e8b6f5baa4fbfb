// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "pattern.h"
#include <QCoreApplication>

#include <algorithm>
#include <span>

namespace engine {

namespace {
using Size = std::u32string_view::size_type;
// Doubles as "not found" for string searches and as "no star met yet" in walk(), where no real
// token index can equal it.
constexpr Size none = std::u32string_view::npos;

// How many characters of `folded` from `at` on are the fold of one character.
Size characterLength(std::u32string_view folded, Size at) {
    // The character at `at` is counted without a look at its own mark, so the result is at least
    // 1. For "ß", folded to s and a marked s, it is 2 from the first s.
    Size end = at + 1;
    while (end < folded.size() && (folded[end] & fold::continued))
        ++end;
    return end - at;
}

std::u32string unmarked(std::u32string_view folded) {
    std::u32string plain(folded);
    for (char32_t& c : plain)
        c &= ~fold::continued;
    return plain;
}
} // namespace

// `character` is the whole fold of one character. A fold of two or more can only equal an entry of
// `several`; no range ever holds it, so [!a-z] accepts it unless it is listed.
bool LikePattern::List::contains(std::u32string_view character) const {
    const bool inList =
        character.size() == 1
            ? std::any_of(
                  ranges.begin(), ranges.end(),
                  [c = character.front()](const Range& r) { return r.low <= c && c <= r.high; })
            : std::find(several.begin(), several.end(), unmarked(character)) != several.end();
    return inList != negated;
}

// Returns the index of the closing "]" for compile() to go on from. On nullopt `list` may be
// partly filled, and compile() drops it.
std::optional<Size> LikePattern::parseList(std::u32string_view pattern, Size open, List& list) {
    Size i = open + 1;
    if (i < pattern.size() && pattern[i] == U'!') {
        list.negated = true;
        ++i;
    }
    // Taken after the "!", so "[!]" counts as empty just as "[]" does. A "]" can therefore never
    // be a member, while a second "!" is an ordinary one.
    const Size first = i;
    while (i < pattern.size() && pattern[i] != U']') {
        // A longer fold is stored whole and unmarked, the form contains() compares. It cannot
        // start a range: "[ß-z]" holds the fold, "-" and "z".
        if (const Size length = characterLength(pattern, i); length > 1) {
            list.several.push_back(unmarked(pattern.substr(i, length)));
            i += length;
            continue;
        }
        const char32_t low = pattern[i];
        // A hyphen makes a range only between two members, the second of them a single folded
        // character. "[a-]" holds a and "-".
        const bool range = i + 2 < pattern.size() && pattern[i + 1] == U'-' &&
                           pattern[i + 2] != U']' && characterLength(pattern, i + 2) == 1;
        if (range && pattern[i + 2] < low)
            return std::nullopt;
        if (range) {
            list.ranges.push_back({low, pattern[i + 2]});
            i += 3;
        } else {
            list.ranges.push_back({low, low});
            ++i;
        }
    }
    if (i >= pattern.size() || i == first)
        return std::nullopt;
    return i;
}

// Expects a pattern that is folded already. `problem` may be null and is written only on failure.
// An empty pattern gives no tokens and matches only the empty value.
std::optional<LikePattern> LikePattern::compile(std::u32string_view folded, QString* problem) {
    LikePattern pattern;
    for (Size i = 0; i < folded.size(); ++i) {
        const char32_t c = folded[i];
        switch (c) {
        case U'*':
            // Neighbouring stars become one token. Otherwise "a**" would keep a star among the
            // inner tokens in classify() and need walk() instead of a prefix test.
            if (pattern.m_tokens.empty() || pattern.m_tokens.back().kind != Token::Kind::AnyRun)
                pattern.m_tokens.push_back({Token::Kind::AnyRun});
            break;
        case U'?':
            pattern.m_tokens.push_back({Token::Kind::AnyOne});
            break;
        case U'#':
            pattern.m_tokens.push_back({Token::Kind::Digit});
            break;
        case U'[': {
            List list;
            const std::optional<Size> close = parseList(folded, i, list);
            if (!close) {
                if (problem)
                    *problem = QCoreApplication::translate(
                        "engine", "a character list \"[...]\" is not closed, is "
                                  "empty or holds a reversed range");
                return std::nullopt;
            }
            // The index is the list's place once it is appended, so it must be read before the
            // push_back below.
            pattern.m_tokens.push_back({Token::Kind::List, 0, int(pattern.m_lists.size())});
            pattern.m_lists.push_back(std::move(list));
            // Left on the "]"; the loop's own ++i steps past it.
            i = *close;
            break;
        }
        default:
            pattern.m_tokens.push_back({Token::Kind::Literal, c & ~fold::continued});
        }
    }
    pattern.classify();
    return pattern;
}

// Finds patterns of plain characters with a star at most at either end, which matches() answers
// with one string operation: "ab*" becomes Prefix with the text "ab". For the others it returns
// early and leaves m_text and m_shape untouched.
void LikePattern::classify() {
    const auto isRun = [](const Token& t) { return t.kind == Token::Kind::AnyRun; };
    const bool leading = !m_tokens.empty() && isRun(m_tokens.front());
    // A lone "*" counts as leading only. Were it trailing too, the length of `inner` would be 1 -
    // 1 - 1 and wrap round.
    const bool trailing = m_tokens.size() > size_t(leading) && isRun(m_tokens.back());
    const auto inner = std::span(m_tokens).subspan(leading, m_tokens.size() - leading - trailing);
    if (!std::all_of(inner.begin(), inner.end(),
                     [](const Token& t) { return t.kind == Token::Kind::Literal; }))
        return;
    for (const Token& t : inner)
        m_text.push_back(t.literal);
    if (leading && inner.empty())
        m_shape = Shape::Anything;
    else if (leading && trailing)
        m_shape = Shape::Contains;
    else if (leading)
        m_shape = Shape::Suffix;
    else if (trailing)
        m_shape = Shape::Prefix;
    else
        m_shape = Shape::Exact;
}

// The stretches of plain text between the other tokens, in order: "ab*?c#" gives "ab" and "c".
// Only the last run can be empty while the loop runs, and it is dropped at the end, so "*" gives
// no runs at all.
std::vector<std::u32string> LikePattern::literalRuns() const {
    std::vector<std::u32string> runs(1);
    for (const Token& token : m_tokens) {
        if (token.kind == Token::Kind::Literal)
            runs.back().push_back(token.literal);
        else if (!runs.back().empty())
            runs.emplace_back();
    }
    if (runs.back().empty())
        runs.pop_back();
    return runs;
}

// For tokens that take one whole character, passed as its complete fold. walk() handles Literal
// and AnyRun itself; here they give false.
bool LikePattern::matchesOne(const Token& token, std::u32string_view character) const {
    switch (token.kind) {
    case Token::Kind::Literal:
        break;
    case Token::Kind::AnyOne:
        return true;
    case Token::Kind::Digit:
        return character.size() == 1 && character.front() >= U'0' && character.front() <= U'9';
    case Token::Kind::List:
        return m_lists[size_t(token.list)].contains(character);
    case Token::Kind::AnyRun:
        break;
    }
    return false;
}

// A plain character takes one folded character, which may be part of what one character of
// the value folded to ("s" of "ß"); any other token but "*" takes a whole character. What a
// token takes at a place is fixed by the value, so one remembered "*" is enough to backtrack
// to: the walk is linear in the pattern times the value, never exponential.
bool LikePattern::walk(std::u32string_view value) const {
    Size p = 0, v = 0, starToken = none, starValue = 0;
    while (v < value.size()) {
        Size taken = 0;
        if (p < m_tokens.size()) {
            const Token& token = m_tokens[p];
            if (token.kind == Token::Kind::AnyRun) {
                // The star takes nothing at first. A later star replaces the remembered one, since
                // giving more to the earlier star could not help.
                starToken = ++p;
                starValue = v;
                continue;
            }
            if (token.kind == Token::Kind::Literal) {
                taken = (value[v] & ~fold::continued) == token.literal ? 1 : 0;
            } else if (!(value[v] & fold::continued)) {
                // Reached only at the start of a character. After "s" has taken half of "ß", "?"
                // cannot take the other half, so "s?" does not match "ß".
                const Size length = characterLength(value, v);
                taken = matchesOne(token, value.substr(v, length)) ? length : 0;
            }
        }
        if (taken > 0) {
            ++p;
            v += taken;
        } else if (starToken != none) {
            // Also reached when the tokens run out before the value. The star takes one more
            // folded character and the rest is tried again: "*ab" on "aab" fails at the second a,
            // restarts there and matches.
            p = starToken;
            v = ++starValue;
        } else {
            return false;
        }
    }
    // The value is used up, so only stars, which can take nothing, may be left over.
    while (p < m_tokens.size() && m_tokens[p].kind == Token::Kind::AnyRun)
        ++p;
    return p == m_tokens.size();
}

bool LikePattern::matches(std::u32string_view value) const {
    switch (m_shape) {
    case Shape::Anything:
        return true;
    case Shape::Contains:
        return value.find(m_text) != none;
    case Shape::Prefix:
        return value.starts_with(m_text);
    case Shape::Suffix:
        return value.ends_with(m_text);
    case Shape::Exact:
        return value == m_text;
    case Shape::General:
        break;
    }
    return walk(value);
}

} // namespace engine
