// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Query texts of the engine's dialect, as a record source and as a stored query, run on a
// small phone book. A text the engine cannot read is refused with 3075; one it can read runs
// or fails with an engine error; neither crashes, and no query changes the file.

#include "books.h"
#include "fuzztarget.h"

#include "engine/database.h"
#include "engine/internal/dialect.h"
#include "phonebook/format.h"

#include <QTemporaryDir>

namespace {

const QString fuzzedQuery = QStringLiteral("Fuzzed");

class Scratch {
    QTemporaryDir m_dir; // first, so that it outlives the open database

public:
    Scratch() {
        const QString file = m_dir.filePath(QStringLiteral("scratch.zdx"));
        fuzz::require(fuzz::makePhoneBook(file, fuzz::sampleEntries()), "the scratch book is made");
        db = engine::Database::OpenDatabase(file, false);
        m_entries = entryCount();
    }

    // As it was made: its entries, its tables, and no stored query but its own.
    bool unchanged() const {
        try {
            db->QueryDefs(fuzzedQuery);
            return false;
        } catch (const engine::EngineError&) {
        }
        return entryCount() == m_entries && phonebook::isPhoneBook(*db);
    }

    std::unique_ptr<engine::Database> db;

private:
    int entryCount() const { return db->OpenRecordset(phonebook::fullListSource)->RecordCount(); }

    int m_entries = 0;
};

constexpr int mostRows = 64;

// Runs `work`; an engine failure is an answer, any other failure a crash.
template <typename Work> void tryEngine(Work&& work) {
    try {
        work();
    } catch (const engine::EngineError& failure) {
        fuzz::requireReported(failure);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        engine::translate(text);
    } catch (const engine::EngineError& failure) {
        fuzz::require(failure.record().Number == engine::Err::Syntax,
                      "an unreadable query is refused as a syntax error");
        return 0;
    }
    tryEngine([&] { fuzz::readRows(*scratch.db->OpenRecordset(text), mostRows); });

    scratch.db->BeginTrans();
    tryEngine([&] {
        scratch.db->CreateQueryDef(fuzzedQuery, text);
        const auto query = scratch.db->QueryDefs(fuzzedQuery);
        for (const QString& parameter : query->ParameterNames())
            query->SetParameter(parameter, QStringLiteral("*a*"));
        fuzz::readRows(*query->OpenRecordset(), mostRows);
    });
    scratch.db->Rollback();
    fuzz::require(scratch.unchanged(), "running a query leaves the phone book as it was");
    return 0;
}
