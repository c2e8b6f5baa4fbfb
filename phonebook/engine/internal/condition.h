// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace engine {

// One test of a condition that the engine plans for: `field LIKE parameter`.
struct LikeTerm {
    QString field;     // as the query writes it
    QString parameter; // as the query declares it
};

// A condition made only of LIKE tests of fields against parameters, as the dialect read it:
// groups joined by AND whose terms are joined by OR ("(a LIKE w OR b LIKE w) AND c LIKE v").
// Empty for any other condition (another test, a LIKE of a text or of an expression, an AND
// inside an OR) and for none: those are left to SQLite whole.
struct Condition {
    QList<QList<LikeTerm>> groups;

    bool isLikes() const { return !groups.isEmpty(); }
    // LIKE tests joined by AND alone.
    bool andOnly() const;
    QList<LikeTerm> terms() const;
};

// `field <= parameter`: the list's first screen keeps to the entries up to a last name.
struct UpperBound {
    QString field;     // as the query writes it
    QString parameter; // as the query declares it
};

// A condition `field <= parameter AND ...` whose rest is LIKE tests (or none), read apart for
// a store that answers it from these structures; SQLite takes the condition's text whole.
struct BoundedCondition {
    UpperBound bound;
    Condition likes;
};

// A token of a condition as the dialect sees it, for reading the condition's shape.
struct ConditionToken {
    enum class Kind { Field, Parameter, Like, AtMost, And, Or, Open, Close, Other } kind;
    QString name; // a Field's or a Parameter's
};

Condition readCondition(const QList<ConditionToken>& tokens);
std::optional<BoundedCondition> readBoundedCondition(const QList<ConditionToken>& tokens);

} // namespace engine
