// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "rowletters.h"

#include "connection.h"
#include "dialect.h"
#include "ordermap.h"
#include "fold.h"
#include "ordermap.h"
#include "pattern.h"

#include <sqlite3.h>

namespace engine {

namespace {

// Reduces folded text to a 64-bit mask and compares masks: a pattern's mask says what a match
// needs, a walk of the table gives one mask per row, and an SQL function sets the two against each
// other. Pattern and rows go through the same fold and the same bit numbers, which is what makes
// the masks comparable. A character without a bit is left out on both sides, so it loosens the
// test and excludes no row.
constexpr unsigned firstDigit = 26;
constexpr unsigned firstGreek = 36;
constexpr char32_t finalSigma = U'\u03C2'; // folded to sigma, so it has no bit of its own

std::optional<unsigned> bitOf(char32_t folded) {
    if (folded >= U'a' && folded <= U'z')
        return unsigned(folded - U'a');
    if (folded >= U'0' && folded <= U'9')
        return firstDigit + unsigned(folded - U'0');
    // Letters after the final sigma move down one to close its gap: alpha is 36, rho 52, sigma 36
    // + 18 - 1 = 53 and omega 59.
    if (folded >= U'\u03B1' && folded <= U'\u03C9' && folded != finalSigma)
        return firstGreek + unsigned(folded - U'\u03B1') - (folded > finalSigma ? 1 : 0);
    return std::nullopt;
}

Letters lettersOf(std::u32string_view folded) {
    Letters letters = 0;
    for (const char32_t c : folded)
        if (const std::optional<unsigned> bit = bitOf(c))
            letters |= Letters(1) << *bit;
    return letters;
}

} // namespace

Letters lettersOfText(std::string_view utf8) {
    thread_local fold::Folded folded; // reused for every row
    fold::foldUtf8(folded, utf8);
    return lettersOf(folded);
}

std::optional<LetterNeed> letterNeed(const QString& pattern) {
    const std::optional<LikePattern> compiled = LikePattern::compile(fold::fold(pattern), nullptr);
    if (!compiled)
        return std::nullopt;
    // "*a*" needs one bit and is exact. "*ab*" needs two and is not, since a row may hold the
    // letters apart. "*-*" needs none, so the mask rules out no row.
    if (const std::optional<std::u32string> text = compiled->containedText())
        return LetterNeed{lettersOf(*text), text->size() == 1 && bitOf(text->front())};
    LetterNeed need;
    for (const std::u32string& run : compiled->literalRuns())
        need.letters |= lettersOf(run);
    return need;
}

std::optional<std::vector<Letters>> readRowLetters(Connection& connection, const QString& table,
                                                   const QStringList& fields,
                                                   const std::atomic<bool>* stop) {
    const QString quoted = quoteIdentifier(table);
    // Held by rowid, as the order map holds its rows: rowids spread far apart get none.
    Statement extent = connection.prepare(
        QStringLiteral("SELECT count(*), max(rowid), min(rowid) FROM %1").arg(quoted));
    if (!extent.next())
        return std::nullopt;
    const qint64 rows = extent.integer(0);
    // max and min are Null for an empty table, so this returns before they are read; the empty
    // vector still counts as read.
    if (rows == 0)
        return std::vector<Letters>();
    const qint64 last = extent.integer(1);
    if (extent.integer(2) < 0 || !OrderMap::fits(last, size_t(rows)))
        return std::nullopt;
    extent.reset();
    QStringList columns;
    for (const QString& field : fields)
        columns << quoteIdentifier(field);
    Statement walk = connection.prepare(
        QStringLiteral("SELECT rowid, %1 FROM %2").arg(columns.join(", "), quoted));
    std::vector<Letters> byRowid;
    byRowid.reserve(OrderMap::withRoom(size_t(last + 1)));
    // One slot for each rowid from 0 to the last: rowids 2 and 5 alone make six slots, and those
    // without a row stay 0.
    byRowid.resize(size_t(last + 1), 0);
    for (size_t read = 0; walk.next(); ++read) {
        if (stop && read % 4096 == 0 && stop->load(std::memory_order_relaxed))
            return std::nullopt;
        Letters letters = 0;
        // Column 0 is the rowid, so the fields start at 1. Their bits are merged, and a Null adds
        // none.
        for (int i = 1; i <= fields.size(); ++i)
            if (!walk.isNull(i))
                letters |= lettersOfText(walk.utf8(i));
        // An index that is not the table's would name other rows: they are left alone.
        if (const qint64 rowid = walk.integer(0); rowid >= 0 && rowid <= last)
            byRowid[size_t(rowid)] = letters;
    }
    return byRowid;
}

void registerLetterTest(sqlite3* db) {
    const auto hasLetters = [](sqlite3_context* context, int, sqlite3_value** argv) noexcept {
        const auto* test =
            static_cast<const LetterTest*>(sqlite3_value_pointer(argv[0], letterTestType));
        const sqlite3_int64 rowid = sqlite3_value_int64(argv[1]);
        // Without a test, or for a rowid outside the vector, the answer is true: the row goes on
        // to its condition instead of being lost.
        const bool known = test && rowid >= 0 && rowid < sqlite3_int64(test->byRowid->size());
        sqlite3_result_int(context, !known || ((*test->byRowid)[size_t(rowid)] & test->letters) ==
                                                  test->letters);
    };
    sqlite3_create_function_v2(db, "zd_has_letters", 2,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               hasLetters, nullptr, nullptr, nullptr);
}

} // namespace engine
