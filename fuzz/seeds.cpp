// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Writes the seed corpus of the fuzz targets into the folder given (fuzz/corpus):
//   open/     small phone books (one without the search index, as older books are), and
//             engine files that just miss the recognition rule
//   dialect/  query texts of the engine's dialect
//   like/     LIKE patterns, a zero byte, and a value
// The files are kept small (512-byte pages) so that the committed corpus stays small and
// the fuzzer's mutations reach every page.

#include "books.h"

#include "engine/database.h"
#include "engine/greek.h"
#include "phonebook/format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

// Runs SQL on a book from outside the engine, with its collating order known.
bool execute(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE,
                                nullptr) == SQLITE_OK;
    if (done) {
        engine::registerGreekCollations(db);
        done = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    return done;
}

bool compact(const QString& file) {
    return execute(file, "PRAGMA page_size=512; VACUUM");
}

// A phone book as a program without the search index leaves it: the engine's own table and
// its properties gone.
bool dropSearchIndex(const QString& file) {
    return execute(file,
                   "DROP TABLE zd_search; DELETE FROM zd_properties WHERE Name LIKE 'Search%'");
}

// A phone book whose Directory is right but which holds one user table more.
bool addTable(const QString& file) {
    try {
        const auto db = engine::Database::OpenDatabase(file, true);
        auto table = db->CreateTableDef(QStringLiteral("Notes"));
        table.AppendField(table.CreateField(QStringLiteral("Text"), engine::dbText, 50));
        db->AppendTableDef(table);
        return true;
    } catch (const engine::EngineError& failure) {
        qWarning("%s", qPrintable(failure.record().Description));
        return false;
    }
}

bool writeBooks(const QDir& dir) {
    const QString entries = dir.filePath(QStringLiteral("entries.zdx"));
    const QString empty = dir.filePath(QStringLiteral("empty.zdx"));
    const QString sixTables = dir.filePath(QStringLiteral("six-tables.zdx"));
    const QString withoutIndex = dir.filePath(QStringLiteral("without-index.zdx"));
    for (const QString& file : {entries, empty, sixTables, withoutIndex})
        QFile::remove(file);
    return fuzz::makePhoneBook(entries, fuzz::sampleEntries()) && compact(entries) &&
           fuzz::makePhoneBook(withoutIndex, fuzz::sampleEntries()) &&
           dropSearchIndex(withoutIndex) && compact(withoutIndex) &&
           fuzz::makePhoneBook(empty, {}) && compact(empty) &&
           fuzz::makePhoneBook(sixTables, fuzz::sampleEntries().mid(0, 1)) && addTable(sixTables) &&
           compact(sixTables);
}

bool writeTexts(const QDir& dir, const QList<std::pair<const char*, QByteArray>>& texts) {
    for (const auto& [name, text] : texts) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) < 0)
            return false;
    }
    return true;
}

const QList<std::pair<const char*, QByteArray>> queries = {
    {"full-list", phonebook::fullListSource.toUtf8()},
    {"search", phonebook::searchQueryText.toUtf8()},
    {"columns-and-order",
     "SELECT LastName, [E-Mail], Telephone FROM Directory WHERE Telephone LIKE \"69*\" "
     "ORDER BY LastName DESC, FirstName"},
    {"parameters-and-operators",
     "PARAMETERS [Last] TEXT (50), n LONG; SELECT * FROM [Directory] WHERE (LastName = Last & "
     "'x' OR NOT ([Primary] BETWEEN 1 AND n)) AND Info IS NULL;"},
    {"in-list", "SELECT * FROM Directory WHERE [Primary] IN (1, 2.5, -3) AND FirstName <> 'Ο''Κ'"},
};

QByteArray patternAndValue(const char* pattern, const char* value) {
    return QByteArray(pattern) + '\0' + QByteArray(value);
}

const QList<std::pair<const char*, QByteArray>> patterns = {
    {"contains", patternAndValue("*Παπα*", "Παπαδόπουλος")},
    {"lists-and-ranges", patternAndValue("[!a-c]?#[*?#[]x*", "d19*?#[x")},
    {"accents-and-case", patternAndValue("ΖΕΡΒΟΥ", "Ζερβού")},
    {"runs", patternAndValue("*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")},
    {"dash-ends", patternAndValue("[-a][b-]", "--")},
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        qWarning("usage: fuzz_seeds <corpus folder>");
        return 2;
    }
    const QDir root(app.arguments()[1]);
    for (const char* target : {"open", "dialect", "like"})
        root.mkpath(QString::fromLatin1(target));
    const bool written = writeBooks(QDir(root.filePath(QStringLiteral("open")))) &&
                         writeTexts(QDir(root.filePath(QStringLiteral("dialect"))), queries) &&
                         writeTexts(QDir(root.filePath(QStringLiteral("like"))), patterns);
    return written ? 0 : 1;
}
