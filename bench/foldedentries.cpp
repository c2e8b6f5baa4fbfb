// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "foldedentries.h"

#include "engine/greek.h"
#include "engine/internal/fold.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {

// Reads entries straight through SQLite and turns their searched fields into folded UTF-8.
// Criteria take the same conversion, so texts that fold alike become equal bytes and can be
// compared with plain byte searches. Each entry reaches the visitor as views into buffers that the
// next row overwrites, so a visitor must copy what it wants to keep.
std::string utf8(const engine::fold::Folded& folded) {
    return QString::fromUcs4(folded.data(), qsizetype(folded.size())).toStdString();
}

} // namespace

void forEachFoldedEntry(const QString& book, const std::function<void(const FoldedEntry&)>& visit) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(book.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("the phone book could not be read");
    }
    engine::registerGreekCollations(db); // SQLite reads no table without its collations
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rowid, LastName, FirstName, Telephone FROM Directory ORDER BY rowid",
                       -1, &read, nullptr);
    engine::fold::Folded folded;
    std::array<std::string, searchedFields> texts;
    FoldedEntry entry;
    while (read && sqlite3_step(read) == SQLITE_ROW) {
        entry.rowid = sqlite3_column_int64(read, 0);
        for (int f = 0; f < searchedFields; ++f) {
            // The same entry object serves each row, so without this a Null field would keep the
            // previous row's view. An empty text still gets a view, of length zero.
            entry.fields[f].reset();
            if (sqlite3_column_type(read, f + 1) == SQLITE_NULL)
                continue;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, f + 1));
            // The byte count is asked for after the text, so it is the length of the UTF-8 form.
            engine::fold::foldUtf8(folded, {text, size_t(sqlite3_column_bytes(read, f + 1))});
            texts[f] = utf8(folded);
            entry.fields[f] = texts[f];
        }
        visit(entry);
    }
    sqlite3_finalize(read);
    sqlite3_close(db);
}

std::string foldedUtf8(const QString& text) {
    return utf8(engine::fold::fold(text));
}
