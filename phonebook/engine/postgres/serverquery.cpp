// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverquery.h"

#include "constants.h"
#include "failure.h"
#include "fieldrules.h"
#include "fold.h"
#include "greek.h"
#include "serverorderkey.h"

#include <QCoreApplication>
#include <algorithm>

namespace engine {

QString quoted(const QString& identifier) {
    return quoteIdentifier(identifier);
}

QString orderColumn(const QString& field) {
    return quoted(QStringLiteral("zd_order_") + field);
}

QString foldColumn(const QString& field) {
    return quoted(QStringLiteral("zd_fold_") + field);
}

namespace {

// A query of the book that this program cannot run on a server: the book's doing, said so in
// words its user can pass on to whoever keeps the book.
[[noreturn]] void refuse(const char* why, const Translation& query) {
    fail(Err::Syntax,
         QCoreApplication::translate("engine", "A query of the phone book on the server cannot be "
                                               "run on table '%1': %2.")
             .arg(query.table, QCoreApplication::translate("engine", why)));
}

// The dialect's select list: "*", or the table's fields named one by one.
QList<Field> selectedFields(const ServerTable& table, const Translation& query) {
    if (query.selectList.trimmed() == QLatin1String("*"))
        return table.fields;
    QList<Field> columns;
    for (const QString& name : query.selectList.split(QLatin1Char(','))) {
        QString bare = name.trimmed();
        if (bare.size() >= 2 && bare.startsWith('"') && bare.endsWith('"'))
            bare = bare.mid(1, bare.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
        const Field* field = fieldNamed(table.fields, bare);
        if (!field)
            refuse(QT_TRANSLATE_NOOP("engine", "it selects something other than fields"), query);
        columns << *field;
    }
    return columns;
}

std::optional<QVariant> parameterValue(const QHash<QString, QVariant>& parameters,
                                       const QString& name) {
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return std::nullopt;
}

// A LIKE of the server's that every value the pattern matches meets, in the folded column:
// the pattern's plain runs in their order, anything between and around them.
QString containingRuns(const LikePattern& plain) {
    QString like = QStringLiteral("%");
    for (const std::u32string& run : plain.literalRuns()) {
        for (char32_t c : run) {
            if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                c = 0xFFFD;
            if (c == U'%' || c == U'_' || c == U'\\')
                like += QLatin1Char('\\');
            like += QString::fromUcs4(&c, 1);
        }
        like += QLatin1Char('%');
    }
    return like;
}

bool hasLongRun(const QString& pattern) {
    const std::optional<LikePattern> plain = LikePattern::compile(fold::fold(pattern), nullptr);
    if (!plain)
        return false;
    const std::vector<std::u32string> runs = plain->literalRuns();
    return std::any_of(runs.begin(), runs.end(),
                       [](const std::u32string& run) { return run.size() >= 3; });
}

} // namespace

ServerQuery::ServerQuery(ServerTable table, const Translation& query,
                         const QHash<QString, QVariant>& parameters)
    : m_table(std::move(table)), m_columns(selectedFields(m_table, query)) {
    if (query.orderTerms.size() > 1 ||
        (query.orderTerms.size() == 1 && query.orderColumn.isEmpty()))
        refuse(QT_TRANSLATE_NOOP("engine", "it is ordered by more than one field"), query);
    if (const Field* order = fieldNamed(m_table.fields, query.orderColumn)) {
        if (query.orderTerms.first() != quoteIdentifier(query.orderColumn))
            refuse(QT_TRANSLATE_NOOP("engine", "it is ordered otherwise than up a field"), query);
        m_order = *order;
        m_orderedOnServer = m_table.orderedFields.contains(order->Name, Qt::CaseInsensitive);
    } else if (!query.orderColumn.isEmpty()) {
        refuse(QT_TRANSLATE_NOOP("engine", "it is ordered by no field of the table"), query);
    }
    if (!query.where.isEmpty() && !query.condition.isLikes() && !query.bounded)
        refuse(QT_TRANSLATE_NOOP("engine", "its condition is more than LIKE tests of fields"),
               query);
    if (query.bounded)
        readBound(query.bounded->bound, query, parameters);
    readCondition(query, parameters);
}

// The server names the rows up to the bound by their order keys where it keeps them; the
// engine's own comparison of the row's value decides, as the file's collation compares.
void ServerQuery::readBound(const UpperBound& bound, const Translation& query,
                            const QHash<QString, QVariant>& parameters) {
    const Field* field = fieldNamed(m_table.fields, bound.field);
    if (!field || field->Type != dbText)
        refuse(QT_TRANSLATE_NOOP("engine", "it compares something other than a text field"), query);
    m_everyRow = false;
    m_tested << field->Name;
    Bound read{0, std::nullopt};
    const QVariant value = parameterValue(parameters, bound.parameter).value_or(QVariant());
    if (value.isNull()) {
        m_filter << QStringLiteral("FALSE");
    } else {
        read.upTo = value.toString().toUtf8();
        m_filter << quoted(field->Name) + QStringLiteral(" IS NOT NULL");
        if (m_table.orderedFields.contains(field->Name, Qt::CaseInsensitive)) {
            m_filter << orderColumn(field->Name) + QStringLiteral(" <= $?");
            m_filterParameters << serverOrderKey(value.toString());
        }
    }
    m_bound = read;
}

void ServerQuery::readCondition(const Translation& query,
                                const QHash<QString, QVariant>& parameters) {
    const Condition& condition = query.bounded ? query.bounded->likes : query.condition;
    for (const QList<LikeTerm>& group : condition.groups) {
        QList<Term> terms;
        QStringList alternatives;
        bool narrowed = true;
        for (const LikeTerm& like : group) {
            const Field* field = fieldNamed(m_table.fields, like.field);
            if (!field || field->Type != dbText)
                refuse(QT_TRANSLATE_NOOP("engine", "LIKE tests something other than a text field"),
                       query);
            Term term{field->Name, -1, std::nullopt};
            const QVariant value = parameterValue(parameters, like.parameter).value_or(QVariant());
            if (!value.isNull()) {
                const QString text = value.toString();
                QString problem;
                term.pattern = LikePattern::compile(fold::fold(text, fold::Marks::Kept), &problem);
                if (!term.pattern)
                    fail(Err::Syntax,
                         QCoreApplication::translate("engine", "The pattern '%1' is not valid: %2.")
                             .arg(text, problem));
                if (!term.pattern->matchesAnything())
                    m_everyRow = false;
            } else {
                m_everyRow = false;
            }
            alternatives << candidateSql(term, value.toString(), field->Name);
            narrowed = narrowed && term.pattern && hasLongRun(value.toString());
            terms << std::move(term);
        }
        if (group.size() > 1)
            m_everyRow = false; // an alternative may leave a tested field Null
        // Alone in its group, "*" is the server's IS NOT NULL, and a Null parameter its FALSE;
        // among alternatives even "*" needs to know whether its value is Null.
        for (Term& term : terms)
            if (term.pattern && (group.size() > 1 || !term.pattern->matchesAnything())) {
                if (!m_tested.contains(term.field))
                    m_tested << term.field;
                term.tested = int(m_tested.indexOf(term.field));
            }
        m_narrowed = m_narrowed || narrowed;
        m_groups << terms;
        m_filter << (alternatives.size() == 1
                         ? alternatives.first()
                         : '(' + alternatives.join(QLatin1String(" OR ")) + ')');
    }
}

// Placeholders are written "$?" here and numbered by filterSql().
QString ServerQuery::candidateSql(const Term& term, const QString& text, const QString& field) {
    if (!term.pattern)
        return QStringLiteral("FALSE");
    if (term.pattern->matchesAnything())
        return quoted(field) + QStringLiteral(" IS NOT NULL");
    // The runs as the folded column holds them: folded without the marks of single characters.
    const std::optional<LikePattern> plain = LikePattern::compile(fold::fold(text), nullptr);
    m_filterParameters << containingRuns(*plain);
    return foldColumn(field) + QStringLiteral(" LIKE $?");
}

QString ServerQuery::filterSql(int first) const {
    QString sql = m_filter.join(QLatin1String(" AND "));
    int next = first;
    for (qsizetype at = sql.indexOf(QLatin1String("$?")); at >= 0;
         at = sql.indexOf(QLatin1String("$?"), at)) {
        const QString number = QString::number(next++);
        sql.replace(at + 1, 1, number);
        at += number.size() + 1;
    }
    return sql;
}

QString ServerQuery::tableSql() const {
    return quoted(m_table.schema) + '.' + quoted(m_table.name);
}

bool ServerQuery::confirms(std::span<const std::optional<std::string_view>> tested) const {
    thread_local fold::Folded folded;
    if (m_bound) {
        const std::optional<std::string_view>& value = tested[m_bound->tested];
        if (!m_bound->upTo || !value ||
            compareGreekOrder(*value, std::string_view(m_bound->upTo->constData(),
                                                       size_t(m_bound->upTo->size()))) > 0)
            return false;
    }
    for (const QList<Term>& group : m_groups) {
        const bool met = std::any_of(group.begin(), group.end(), [&](const Term& term) {
            if (!term.pattern)
                return false; // LIKE Null is never true
            if (term.tested < 0)
                return true; // "*" alone, of a value the server found not Null
            const std::optional<std::string_view>& value = tested[term.tested];
            if (!value)
                return false; // LIKE on Null is never true
            if (term.pattern->matchesAnything())
                return true;
            fold::foldUtf8(folded, *value,
                           term.pattern->countsCharacters() ? fold::Marks::Kept
                                                            : fold::Marks::None);
            return term.pattern->matches(folded);
        });
        if (!met)
            return false;
    }
    return true;
}

} // namespace engine
