// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "dialect.h"

#include "failure.h"

#include <QSet>
#include <cstring>

namespace engine {

namespace {

// Reads one query and rewrites it as the pieces of an SQLite statement. Tokenizer cuts the source
// into tokens on demand, and Translator holds a single token of lookahead, checks the clauses in
// their fixed order and collects the rewritten text in its Translation. The methods that inspect
// the current token leave it in place, while take() rewrites it and moves on, so every inspection
// has to come before the take() of the same token. Whatever does not fit the grammar ends in
// fail() with a syntax error that quotes the query.
struct Token {
    enum class Kind { Word, Name, Text, Number, Symbol, End } kind;
    QString text;
};

class Tokenizer {
public:
    explicit Tokenizer(const QString& source) : m_source(source) {}

    Token next() {
        while (m_at < m_source.size() && m_source[m_at].isSpace())
            ++m_at;
        if (m_at >= m_source.size())
            return {Token::Kind::End, {}};
        const QChar c = m_source[m_at];
        if (c == '[')
            return delimited(']', Token::Kind::Name);
        if (c == '"')
            return delimited('"', Token::Kind::Text);
        if (c == '\'')
            return delimited('\'', Token::Kind::Text);
        // A sign is no part of a number: -5 comes out as the symbol - and then the number 5.
        if (c.isDigit())
            return run([](QChar d) { return d.isDigit() || d == '.'; }, Token::Kind::Number);
        if (c.isLetter() || c == '_')
            return run([](QChar d) { return d.isLetterOrNumber() || d == '_'; }, Token::Kind::Word);
        // The symbols of two characters stand first, since the first match wins: with "<" ahead of
        // "<=", a "<=" would be cut into "<" and "=".
        for (const char* symbol :
             {"<>", "<=", ">=", "=", "<", ">", "(", ")", ",", "*", ".", ";", "+", "-", "/", "&"}) {
            if (m_source.mid(m_at).startsWith(QLatin1String(symbol))) {
                m_at += qsizetype(std::strlen(symbol));
                return {Token::Kind::Symbol, QString::fromLatin1(symbol)};
            }
        }
        fail(Err::Syntax, QStringLiteral("The query cannot be read at '%1': %2")
                              .arg(m_source.mid(m_at, 20), m_source));
    }

private:
    // A [name], "text" or 'text'; a doubled closing quote stands for itself.
    Token delimited(QChar close, Token::Kind kind) {
        // Collects the content without its delimiters: 'O''Brien' gives O'Brien, and quoteText()
        // doubles the quote again on the way out. Only quotes can be doubled; a bracketed name
        // ends at its first "]".
        QString content;
        for (qsizetype i = m_at + 1; i < m_source.size(); ++i) {
            if (m_source[i] != close) {
                content += m_source[i];
            } else if (close != ']' && i + 1 < m_source.size() && m_source[i + 1] == close) {
                content += close;
                // Steps over the second quote of the pair, which would otherwise be taken for the
                // closing one.
                ++i;
            } else {
                m_at = i + 1;
                return {kind, content};
            }
        }
        fail(Err::Syntax, QStringLiteral("A %1 is not closed in the query: %2")
                              .arg(close == ']' ? QStringLiteral("bracketed name")
                                                : QStringLiteral("quoted text"),
                                   m_source));
    }

    // The caller has already tested the first character, and each predicate accepts it, so a run
    // holds at least one character and the tokenizer moves forward.
    template <typename Predicate> Token run(Predicate belongs, Token::Kind kind) {
        const qsizetype start = m_at;
        while (m_at < m_source.size() && belongs(m_source[m_at]))
            ++m_at;
        return {kind, m_source.mid(start, m_at - start)};
    }

    // A reference, not a copy: the source has to outlive the tokenizer.
    const QString& m_source;
    qsizetype m_at = 0;
};

// Spelled in capitals, so a word must be put in upper case before it is looked up. PARAMETERS is
// left out because it has a meaning only as the first word of a query; anywhere else it is an
// ordinary name.
const QSet<QString>& keywords() {
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"),
        QStringLiteral("AND"),    QStringLiteral("OR"),   QStringLiteral("NOT"),
        QStringLiteral("LIKE"),   QStringLiteral("IS"),   QStringLiteral("NULL"),
        QStringLiteral("ORDER"),  QStringLiteral("BY"),   QStringLiteral("ASC"),
        QStringLiteral("DESC"),   QStringLiteral("IN"),   QStringLiteral("BETWEEN"),
        QStringLiteral("AS")};
    return words;
}

QString quoteText(const QString& text) {
    return '\'' + QString(text).replace('\'', QLatin1String("''")) + '\'';
}

class Translator {
public:
    // Reads the first token at once, so that m_current is the token to be judged next whenever a
    // method starts.
    explicit Translator(const QString& source) : m_source(source), m_tokens(source) { advance(); }

    Translation translate() {
        if (isWord("PARAMETERS"))
            readParameters();
        if (!isWord("SELECT"))
            refuse(QStringLiteral("it does not start with SELECT"));
        advance();
        QStringList columns;
        // Only a bare FROM ends the list; a field written [From] is a Name token and passes
        // through as a column. The list [E-Mail], City becomes "E-Mail" , "City" in SQLite's text.
        while (m_current.kind != Token::Kind::End && !isWord("FROM"))
            columns << take();
        if (columns.isEmpty() || !isWord("FROM"))
            refuse(QStringLiteral("it names no columns or no table"));
        m_result.selectList = columns.join(' ');
        advance();
        if (m_current.kind != Token::Kind::Word && m_current.kind != Token::Kind::Name)
            refuse(QStringLiteral("FROM names no table"));
        m_result.table = m_current.text;
        advance();
        // After the table only WHERE, ORDER, ";" or the end may follow, which turns away a comma,
        // a JOIN and also an alias for the table.
        if (!atClauseEnd() && !isWord("WHERE") && !isWord("ORDER"))
            refuse(QStringLiteral("it reads from more than one table"));
        if (isWord("WHERE")) {
            advance();
            QStringList condition;
            QList<ConditionToken> tokens;
            while (!atClauseEnd() && !isWord("ORDER")) {
                // Both lines look at the current token and must run before take() moves past it.
                // Each pass adds one entry to tokens and one to condition, so the two lists stay
                // in step.
                noteWhereName();
                tokens << conditionToken();
                condition << take();
            }
            if (condition.isEmpty())
                refuse(QStringLiteral("WHERE has no condition"));
            m_result.where = condition.join(' ');
            m_result.condition = readCondition(tokens);
            m_result.bounded = readBoundedCondition(tokens);
        }
        if (isWord("ORDER")) {
            advance();
            if (!isWord("BY"))
                refuse(QStringLiteral("ORDER is not followed by BY"));
            advance();
            // Has to come before readOrderTerms(), which consumes the token it looks at.
            noteOrderColumn();
            readOrderTerms();
        }
        // One closing ";" is allowed. Any token after it is refused below, so a second statement
        // never gets through.
        if (isSymbol(";"))
            advance();
        if (m_current.kind != Token::Kind::End)
            refuse(QStringLiteral("it holds more than one statement"));
        return m_result;
    }

private:
    [[noreturn]] void refuse(const QString& why) const {
        fail(Err::Syntax,
             QStringLiteral("The engine cannot read the query (%1): %2").arg(why, m_source));
    }

    void advance() { m_current = m_tokens.next(); }
    bool atClauseEnd() const { return m_current.kind == Token::Kind::End || isSymbol(";"); }

    // Splits the clause at the commas outside parentheses. In IfNull([City], 'x'), Name the first
    // comma is met at depth 1 and stays in its term, the second at depth 0 and ends it, which
    // gives the terms "IfNull" ( "City" , 'x' ) and "Name".
    void readOrderTerms() {
        QStringList term;
        int depth = 0;
        while (!atClauseEnd()) {
            depth += isSymbol("(") ? 1 : (isSymbol(")") ? -1 : 0);
            if (depth == 0 && isSymbol(",")) {
                advance();
                m_result.orderTerms << term.join(' ');
                term.clear();
                continue;
            }
            term << take();
        }
        // Reached with an empty term when nothing follows BY, or when the clause ends in a comma.
        if (term.isEmpty())
            refuse(QStringLiteral("ORDER BY names nothing"));
        m_result.orderTerms << term.join(' ');
    }
    // Compares bare words only, without regard to case, so a bracketed [Order] or [Where] is never
    // taken for a keyword.
    bool isWord(const char* word) const {
        return m_current.kind == Token::Kind::Word &&
               m_current.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const {
        return m_current.kind == Token::Kind::Symbol && m_current.text == QLatin1String(symbol);
    }

    // Reads a name, a type and an optional size for each parameter, up to the ";" that must end
    // the list, and leaves the token after it current. Only the names are kept: PARAMETERS who
    // TEXT (50), age LONG; adds who and age. They must be known before the rest is read, since
    // parameterNamed() tells parameters from fields.
    void readParameters() {
        advance();
        for (;;) {
            if (m_current.kind != Token::Kind::Word && m_current.kind != Token::Kind::Name)
                refuse(QStringLiteral("a parameter has no name"));
            m_result.parameters << m_current.text;
            advance();
            if (m_current.kind != Token::Kind::Word)
                refuse(QStringLiteral("a parameter has no type"));
            advance();
            if (isSymbol("(")) { // a size, as in TEXT (50)
                // The first step leaves the "(" and the second passes the size, which is thus
                // exactly one token.
                advance();
                advance();
                if (!isSymbol(")"))
                    refuse(QStringLiteral("a parameter's size is not closed"));
                advance();
            }
            if (isSymbol(";"))
                break;
            if (!isSymbol(","))
                refuse(QStringLiteral("the parameter list does not end with \";\""));
            advance();
        }
        advance();
    }

    // Returns the spelling of the declaration, whatever case the query uses, because SQLite tells
    // :who from :WHO when a value is bound by name. An empty result means that no parameter has
    // the name.
    QString parameterNamed(const QString& name) const {
        for (const QString& parameter : m_result.parameters)
            if (parameter.compare(name, Qt::CaseInsensitive) == 0)
                return parameter;
        return {};
    }

    // The current token in SQLite's spelling; then the next one.
    QString take() {
        // A copy, since advance() overwrites m_current.
        const Token token = m_current;
        advance();
        switch (token.kind) {
        case Token::Kind::Text:
            return quoteText(token.text);
        case Token::Kind::Number:
            return token.text;
        case Token::Kind::Symbol:
            if (token.text == QLatin1String(";"))
                refuse(QStringLiteral("\";\" inside the statement"));
            return token.text == QLatin1String("&") ? QStringLiteral("||") : token.text;
        case Token::Kind::Word:
            // Keywords are tried before parameters, so a parameter whose name is a keyword can be
            // reached only in brackets. With who declared, WHO becomes :who, like becomes LIKE and
            // City becomes "City".
            if (keywords().contains(token.text.toUpper()))
                return token.text.toUpper();
            [[fallthrough]];
        case Token::Kind::Name:
            if (const QString parameter = parameterNamed(token.text); !parameter.isEmpty())
                return ':' + parameter;
            return quoteIdentifier(token.text);
        case Token::Kind::End:
            break;
        }
        return {};
    }

    // A bare or bracketed name that is no keyword and no parameter: a field (or a function).
    bool atName() const {
        const bool name =
            m_current.kind == Token::Kind::Name ||
            (m_current.kind == Token::Kind::Word && !keywords().contains(m_current.text.toUpper()));
        return name && parameterNamed(m_current.text).isEmpty();
    }

    // The current token as the planner reads the condition's shape.
    ConditionToken conditionToken() const {
        using Kind = ConditionToken::Kind;
        if (atName())
            return {Kind::Field, m_current.text};
        const bool keyword =
            m_current.kind == Token::Kind::Word && keywords().contains(m_current.text.toUpper());
        // atName() has already taken the fields, so a word that is no keyword, or a bracketed
        // name, can only be a declared parameter here.
        if (!keyword &&
            (m_current.kind == Token::Kind::Word || m_current.kind == Token::Kind::Name))
            return {Kind::Parameter, parameterNamed(m_current.text)};
        if (isWord("LIKE"))
            return {Kind::Like, {}};
        if (isSymbol("<="))
            return {Kind::AtMost, {}};
        if (isWord("AND"))
            return {Kind::And, {}};
        if (isWord("OR"))
            return {Kind::Or, {}};
        if (isSymbol("("))
            return {Kind::Open, {}};
        if (isSymbol(")"))
            return {Kind::Close, {}};
        // Everything else, such as a literal, NOT or "=", keeps its place in the list without its
        // text: Name LIKE 'A*' reads as Field, Like, Other.
        return {Kind::Other, {}};
    }

    void noteOrderColumn() {
        if (atName())
            m_result.orderColumn = m_current.text;
    }

    void noteWhereName() {
        // A field used twice is noted once, in the spelling met first.
        if (atName() && !m_result.whereNames.contains(m_current.text, Qt::CaseInsensitive))
            m_result.whereNames << m_current.text;
    }

    const QString& m_source;
    Tokenizer m_tokens;
    Token m_current{Token::Kind::End, {}};
    Translation m_result;
};

} // namespace

// Doubling the inner quotes keeps the whole name one identifier: a"b becomes "a""b".
QString quoteIdentifier(const QString& name) {
    return '"' + QString(name).replace('"', QLatin1String("\"\"")) + '"';
}

Translation translate(const QString& text) {
    // The translator refers to text without copying it and lives only for this expression, so text
    // outlasts it.
    return Translator(text).translate();
}

} // namespace engine
