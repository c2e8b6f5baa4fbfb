// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The entry point SQLite calls when a program loads the extension: it registers the phone
// book's collations and LIKE on that connection, unless the file's indexes were built under
// an ICU that orders text differently, which writing through this one would corrupt.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "engine/greek.h"
#include "engine/sqlite/like.h"

#include <optional>

namespace {

// The collator version the file records; none for a database that is not a phone book.
std::optional<QString> recordedCollatorVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Value FROM main.zd_properties WHERE Name = ?1", -1,
                           &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    const QByteArray name = engine::collatorVersionProperty.toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    std::optional<QString> version;
    if (sqlite3_step(statement) == SQLITE_ROW)
        version =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return version;
}

} // namespace

extern "C"
#ifdef _WIN32
    __declspec(dllexport)
#endif
        int sqlite3_zelbophonebook_init(sqlite3* db, char** error,
                                        const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    const QString current = engine::greekCollatorVersion();
    const std::optional<QString> recorded = recordedCollatorVersion(db);
    if (recorded && *recorded != current) {
        *error = sqlite3_mprintf(
            "This phone book's indexes follow the Greek order of ICU collator version %s, but "
            "the ICU here orders by version %s: changes made now would corrupt them. Open the "
            "phone book once in Zelbo's Telephone Directory, which rebuilds its indexes, and load "
            "the extension again.",
            recorded->toUtf8().constData(), current.toUtf8().constData());
        return SQLITE_ERROR;
    }
    engine::registerGreekCollations(db);
    engine::registerLike(db, nullptr);
    return SQLITE_OK;
}
