// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The engine's SQL functions run inside SQLite, which is C code: a failure in one (here no
// memory for folding a huge value) is reported through SQLite as an engine error, never
// thrown through it. This test program's allocator refuses large blocks while asked to.

#include "bookfixture.h"

#include "engine/greek.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <sqlite3.h>

namespace {
std::atomic<bool> refuseLargeBlocks = false;
constexpr std::size_t largeBlock = 64 * 1024;
} // namespace

void* operator new(std::size_t size) {
    if (refuseLargeBlocks && size > largeBlock)
        throw std::bad_alloc();
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

using namespace engine;

class TestCallbacks : public QObject {
    Q_OBJECT

private slots:
    void likeOutOfMemoryIsAnEngineError() {
        BookFixture book;
        ENGINE_OK(book.create()->Close());
        {
            // Another program's entry, far longer than the field allows.
            sqlite3* db = nullptr;
            sqlite3_open_v2(QFile::encodeName(book.file).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr);
            registerGreekCollations(db);
            QCOMPARE(sqlite3_exec(db,
                                  "PRAGMA ignore_check_constraints = ON; INSERT INTO People "
                                  "(Telephone, FirstName, LastName) VALUES ('1', 'x', "
                                  "printf('%.*c', 200000, 'a'))",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        // Read-only: the search scans, calling LIKE on every row, instead of building an index.
        const auto db = Database::OpenDatabase(book.file, false, true);
        const auto search = db->QueryDefs(QStringLiteral("Find"));
        search->SetParameter(QStringLiteral("Last"), QStringLiteral("*b*"));
        search->SetParameter(QStringLiteral("First"), QStringLiteral("*"));
        refuseLargeBlocks = true;
        const int number = engineErrorOf([&] { search->OpenRecordset(); });
        refuseLargeBlocks = false;
        QCOMPARE(number, Err::ResourceExceeded);
    }
};

QTEST_GUILESS_MAIN(TestCallbacks)
#include "test_callbacks.moc"
