// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Mutated phone-book files through the open step's engine work: the exclusive open, the
// recognition rule and the check of the file's structure, then, for a file that passes, every
// entry read through the full list and the stored search, searches that the engine's index of
// the fields answers, and, as the record browser does, the index brought up to date, an entry
// added, one edited and one deleted, and a search again. Nothing crashes, every failure is an
// engine error, a file that is refused is left exactly as it was, and nothing is left beside
// a file once it is closed.

#include "fuzztarget.h"
#include "phonebookbuilder.h"

#include "engine/database.h"
#include "phonebook/format.h"
#include "phonebook/searchquery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <limits>

namespace {

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the open step would take the file; its failure must be an engine error.
bool recognised(const QString& file) {
    try {
        const auto db = engine::Database::OpenDatabase(file, true);
        const bool phoneBook = phonebook::isPhoneBook(*db);
        if (phoneBook)
            db->checkStructure();
        db->Close();
        return phoneBook;
    } catch (const engine::EngineError& failure) {
        fuzz::requireReported(failure);
    }
    return false;
}

constexpr int everyRow = std::numeric_limits<int>::max();

// Every entry, through the stored search with its parameters set as no dialog sets them.
void searchEverything(engine::Database& db) {
    const auto search = db.QueryDefs(phonebook::searchQueryName);
    for (const QString& parameter : search->ParameterNames())
        search->SetParameter(parameter, QStringLiteral("*"));
    fuzz::readRows(*search->OpenRecordset(), everyRow);
}

// Criteria of three letters or more, which the index answers where the file's index is
// current, in each field, and one that the seed books hold in none.
void searchThroughIndex(engine::Database& db) {
    const QList<phonebook::SearchCriteria> criteria = {
        {QStringLiteral("παπ"), {}, {}},
        {{}, QStringLiteral("ann"), {}},
        {{}, {}, QStringLiteral("1234")},
        {QStringLiteral("μüλ"), QStringLiteral("γι_"), QStringLiteral("12*4")},
    };
    for (const phonebook::SearchCriteria& wanted : criteria)
        fuzz::readRows(*phonebook::openSearchResult(db, wanted), everyRow);
}

void readEveryEntry(const QString& file) {
    try {
        const auto db = engine::Database::OpenDatabase(file, false);
        fuzz::readRows(*db->OpenRecordset(phonebook::fullListSource), everyRow);
        searchEverything(*db);
        searchThroughIndex(*db);
    } catch (const engine::EngineError& failure) {
        fuzz::requireReported(failure);
    }
}

// Each operation on its own: one that fails leaves the others to be tried.
void tryOperation(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const engine::EngineError& failure) {
        fuzz::requireReported(failure);
    }
}

void changeEntries(const QString& file) {
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<engine::Recordset> rows;
    tryOperation([&] { db = engine::Database::OpenDatabase(file, false); });
    if (!db)
        return;
    tryOperation([&] { db->updateSearchIndex({}); });
    tryOperation([&] { rows = db->OpenRecordset(phonebook::fullListSource); });
    if (!rows)
        return;
    tryOperation([&] {
        rows->AddNew();
        const Entry added =
            entry(QStringLiteral("Ζαχαρίου"), QStringLiteral("Άννα"), QStringLiteral("fuzz-1"));
        for (auto it = added.begin(); it != added.end(); ++it)
            rows->SetValue(it.key(), it.value());
        rows->Update();
    });
    rows->CancelUpdate();
    tryOperation([&] {
        rows->MoveFirst();
        rows->Edit();
        rows->SetValue(phonebook::field::firstName, QStringLiteral("Edited"));
        rows->SetValue(phonebook::field::info, QStringLiteral("two\r\nlines"));
        rows->Update();
    });
    rows->CancelUpdate();
    tryOperation([&] {
        rows->MoveLast();
        rows->Delete();
    });
    tryOperation([&] { searchThroughIndex(*db); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fuzzed.zdx"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A journal left by the last input would be rolled into this one.
    for (const QString& leftover : QDir(dir.path()).entryList(QDir::Files))
        QFile::remove(dir.filePath(leftover));
    {
        QFile out(file);
        fuzz::require(out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                          out.write(bytes) == bytes.size(),
                      "the input is written to a file");
    }
    if (!recognised(file)) {
        fuzz::require(contents(file) == bytes, "a refused file is left as it was");
        fuzz::require(QDir(dir.path()).entryList(QDir::Files) == QStringList{"fuzzed.zdx"},
                      "a refused file leaves nothing beside it");
        return 0;
    }
    readEveryEntry(file);
    changeEntries(file);
    fuzz::require(QDir(dir.path()).entryList(QDir::Files) == QStringList{"fuzzed.zdx"},
                  "a closed phone book leaves nothing beside it");
    return 0;
}
