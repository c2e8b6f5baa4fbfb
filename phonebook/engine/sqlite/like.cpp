// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "like.h"
#include <QCoreApplication>

#include "connection.h"
#include "pattern.h"

#include <sqlite3.h>

namespace engine {

namespace {

std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text ? text : "", size_t(sqlite3_value_bytes(value))};
}

void refuse(sqlite3_context* context, const QString& description) {
    // Without a connection (the loadable extension in another program) the statement's own
    // error carries the description.
    if (auto* connection = static_cast<Connection*>(sqlite3_user_data(context)))
        connection->setPendingError({Err::Syntax, description});
    sqlite3_result_error(context, description.toUtf8().constData(), -1);
}

std::optional<LikePattern> compilePattern(sqlite3_context* context, sqlite3_value* value) {
    const std::string_view text = textOf(value);
    fold::Folded folded;
    fold::foldUtf8(folded, text, fold::Marks::Kept);
    QString problem;
    std::optional<LikePattern> pattern = LikePattern::compile(folded, &problem);
    if (!pattern)
        refuse(context, QCoreApplication::translate("engine", "The pattern '%1' is not valid: %2.")
                            .arg(QString::fromUtf8(text.data(), qsizetype(text.size())), problem));
    return pattern;
}

bool matches(const LikePattern& pattern, sqlite3_value* value) {
    if (pattern.matchesAnything())
        return true;
    thread_local fold::Folded folded; // reused for every row: no allocation once it has grown
    fold::foldUtf8(folded, textOf(value),
                   pattern.countsCharacters() ? fold::Marks::Kept : fold::Marks::None);
    return pattern.matches(folded);
}

void likeOrThrow(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc == 3) {
        refuse(context, QStringLiteral("LIKE ... ESCAPE is not part of the engine's patterns; "
                                       "use a character list such as \"[*]\" instead."));
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return; // LIKE on Null is Null, never true
    // The pattern is compiled once per statement run and kept with its argument.
    if (const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 0))) {
        sqlite3_result_int(context, matches(*kept, argv[1]));
        return;
    }
    std::optional<LikePattern> pattern = compilePattern(context, argv[0]);
    if (!pattern)
        return;
    sqlite3_result_int(context, matches(*pattern, argv[1]));
    // SQLite may free it at once, so it is handed over last.
    sqlite3_set_auxdata(context, 0, new LikePattern(std::move(*pattern)),
                        [](void* p) { delete static_cast<LikePattern*>(p); });
}

// SQLite is C code: nothing may unwind through it, so a failure (no memory for a huge value)
// becomes the statement's error.
void like(sqlite3_context* context, int argc, sqlite3_value** argv) noexcept {
    try {
        likeOrThrow(context, argc, argv);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (...) {
        sqlite3_result_error(context, "LIKE failed", -1);
    }
}

} // namespace

void registerLike(sqlite3* db, Connection* connection) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const int argc : {2, 3})
        sqlite3_create_function_v2(db, "like", argc, flags, connection, like, nullptr, nullptr,
                                   nullptr);
}

} // namespace engine
