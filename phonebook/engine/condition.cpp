// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "condition.h"

#include <algorithm>

namespace engine {

// Turns the tokens of a search condition into groups of LIKE terms: the groups are joined by AND,
// the terms inside a group by OR. The reader descends from conjunction to disjunction to atom, and
// an opening parenthesis leads back to conjunction; all of them advance the one position m_next. A
// shape that does not fit gives nullopt, which read turns into an empty Condition. A bounded
// condition has its leading bound taken off first, and the rest goes through the same reader.
bool Condition::andOnly() const {
    return isLikes() && std::all_of(groups.begin(), groups.end(),
                                    [](const QList<LikeTerm>& group) { return group.size() == 1; });
}

// The group borders are lost here: (a OR b) AND c comes out as a, b, c.
QList<LikeTerm> Condition::terms() const {
    QList<LikeTerm> all;
    for (const QList<LikeTerm>& group : groups)
        all += group;
    return all;
}

namespace {

using Groups = QList<QList<LikeTerm>>;
using Kind = ConditionToken::Kind;

class ConditionReader {
public:
    explicit ConditionReader(const QList<ConditionToken>& tokens) : m_tokens(tokens) {}

    Condition read() {
        std::optional<Groups> groups = conjunction();
        // Every token must be used: a stray closing parenthesis at the end refuses the whole
        // condition rather than leaving it half read.
        if (!groups || m_next != m_tokens.size())
            return {};
        return {*groups};
    }

private:
    bool take(Kind kind) {
        if (!at(kind))
            return false;
        ++m_next;
        return true;
    }
    bool at(Kind kind) const { return m_next < m_tokens.size() && m_tokens[m_next].kind == kind; }

    std::optional<Groups> conjunction() {
        Groups groups;
        do {
            const std::optional<Groups> part = disjunction();
            if (!part)
                return std::nullopt;
            groups += *part;
        } while (take(Kind::And));
        return groups;
    }

    // Alternatives of plain terms only: an AND inside an OR is no group.
    std::optional<Groups> disjunction() {
        std::optional<Groups> part = atom();
        // Without an OR the part passes through whole, so a parenthesised AND keeps its several
        // groups.
        if (!part || !at(Kind::Or))
            return part;
        QList<LikeTerm> anyOf;
        for (;;) {
            // In a OR (b AND c) the second part has two groups and is refused; in a OR (b OR c) it
            // has one, and the result is a single group of three.
            if (!part || part->size() != 1)
                return std::nullopt;
            anyOf += part->first();
            if (!take(Kind::Or))
                return Groups{anyOf};
            part = atom();
        }
    }

    std::optional<Groups> atom() {
        if (take(Kind::Open)) {
            std::optional<Groups> inner = conjunction();
            return inner && take(Kind::Close) ? inner : std::nullopt;
        }
        if (m_next + 3 > m_tokens.size())
            return std::nullopt;
        const ConditionToken& field = m_tokens[m_next];
        const ConditionToken& like = m_tokens[m_next + 1];
        const ConditionToken& parameter = m_tokens[m_next + 2];
        if (field.kind != Kind::Field || like.kind != Kind::Like ||
            parameter.kind != Kind::Parameter)
            return std::nullopt;
        m_next += 3;
        return Groups{{LikeTerm{field.name, parameter.name}}};
    }

    // A reference, so the token list must outlive the reader.
    const QList<ConditionToken>& m_tokens;
    qsizetype m_next = 0;
};

} // namespace

Condition readCondition(const QList<ConditionToken>& tokens) {
    return ConditionReader(tokens).read();
}

std::optional<BoundedCondition> readBoundedCondition(const QList<ConditionToken>& tokens) {
    if (tokens.size() < 3 || tokens[0].kind != Kind::Field || tokens[1].kind != Kind::AtMost ||
        tokens[2].kind != Kind::Parameter)
        return std::nullopt;
    BoundedCondition bounded{{tokens[0].name, tokens[2].name}, {}};
    if (tokens.size() == 3)
        return bounded;
    if (tokens[3].kind != Kind::And)
        return std::nullopt;
    // Skips the bound's three tokens and the AND. If nothing follows the AND, the reader gets an
    // empty list and the whole is refused.
    bounded.likes = readCondition(tokens.mid(4));
    if (!bounded.likes.isLikes())
        return std::nullopt;
    return bounded;
}

} // namespace engine
