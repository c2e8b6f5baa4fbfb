// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookfixture.h"

#include "engine/greek.h"

#include <sqlite3.h>

using namespace engine;

// Builds the small phone book that tests work on and gives a second way into the same file.
// `create` makes the database and passes it to `makePeople`, which stores the query, the table and
// its indexes; `add` then writes rows through a record set. `openOutside` and `writeOutside`
// bypass the engine and use a plain SQLite handle, which the caller of `openOutside` must close.
std::unique_ptr<Database> BookFixture::create() const {
    auto db = Database::CreateDatabase(file, dbLangGreek, dbVersion30);
    makePeople(*db);
    return db;
}

void BookFixture::makePeople(Database& db) {
    db.CreateQueryDef(QStringLiteral("Find"),
                      QStringLiteral("PARAMETERS Last TEXT, First TEXT; SELECT * FROM People "
                                     "WHERE (LastName LIKE Last) AND (FirstName LIKE First) "
                                     "ORDER BY LastName "));
    // The query above is stored first, though it names a table that exists only from here on.
    TableDef table = db.CreateTableDef(QStringLiteral("People"));
    Field key = table.CreateField(QStringLiteral("Primary"), dbLong);
    key.Attributes = dbAutoIncrField;
    table.AppendField(key);
    Field tele = table.CreateField(QStringLiteral("Telephone"), dbText, 20);
    tele.Required = true;
    table.AppendField(tele);
    // Neither required nor open to empty text: this column takes Null but refuses "".
    table.AppendField(table.CreateField(QStringLiteral("FirstName"), dbText, 20));
    Field info = table.CreateField(QStringLiteral("E-Mail"), dbText, 50);
    info.AllowZeroLength = true;
    table.AppendField(info);
    Field last = table.CreateField(QStringLiteral("LastName"), dbText, 50);
    last.Required = true;
    table.AppendField(last);
    // The table joins the database before its indexes, which are then appended to a table already
    // in place.
    db.AppendTableDef(table);
    Index primary = table.CreateIndex(QStringLiteral("MyIndex"));
    primary.Primary = true;
    primary.AppendField(table.CreateField(QStringLiteral("Primary")));
    table.AppendIndex(primary);
    Index unique = table.CreateIndex(QStringLiteral("MyIndex2"));
    unique.Unique = true;
    unique.AppendField(table.CreateField(QStringLiteral("Telephone")));
    table.AppendIndex(unique);
}

void BookFixture::add(Database& db, const QString& last, const QString& tele,
                      const QString& first) {
    const auto rows = db.OpenRecordset(peopleSource);
    rows->AddNew();
    rows->SetValue(QStringLiteral("LastName"), last);
    rows->SetValue(QStringLiteral("Telephone"), tele);
    // Only a null string becomes Null; "" is passed on as text.
    rows->SetValue(QStringLiteral("FirstName"), first.isNull() ? QVariant() : QVariant(first));
    rows->Update();
}

sqlite3* openOutside(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite keeps collations per connection, so each new handle needs them again.
    registerGreekCollations(db);
    return db;
}

void writeOutside(const QString& file, const QByteArray& sql) {
    sqlite3* db = openOutside(file);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    // Comes last because a failed check returns at once, which would skip the close and the free.
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));
}
