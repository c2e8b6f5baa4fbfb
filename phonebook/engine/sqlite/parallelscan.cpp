// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "parallelscan.h"

#include "connection.h"
#include "dialect.h"
#include "failure.h"
#include "rowletters.h"
#include "usablecores.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// Below this many rows a scan alone takes a few milliseconds, less than the threads cost.
constexpr qint64 worthRows = 50'000;
// Rows to test by their keys: each costs about a microsecond to read.
constexpr qint64 worthTesting = 10'000;
// A million entries take 25 ms on 8 threads and 16 ms on 16.
constexpr unsigned mostThreads = 16;
// A thread takes the next range when it is done with one, so that the threads end together
// even where the rows lie thicker in some ranges than in others.
constexpr int rangesPerThread = 8;

struct RowidRange {
    qint64 first;
    qint64 last;
};

// What one run of the scan's statement is bound to: its parameters ?1, ?2 ...
using Share = QVariantList;

// [first, last] in `count` ranges of one width. Rowids of a file from anyone may be sparse or
// huge: the width is reckoned without overflow, and the ranges may hold different numbers of
// rows.
std::vector<Share> splitRowids(qint64 first, qint64 last, int count) {
    const quint64 span = quint64(last) - quint64(first); // the width less one
    const quint64 step = span / quint64(count) + 1;
    std::vector<Share> ranges;
    for (quint64 offset = 0;; offset += step) {
        const bool final = span - offset < step;
        ranges.push_back({QVariant::fromValue<qlonglong>(qint64(quint64(first) + offset)),
                          QVariant::fromValue<qlonglong>(
                              final ? last : qint64(quint64(first) + offset + step - 1))});
        if (final)
            return ranges;
    }
}

// The rows in `count` lists of about one length, each as the JSON array json_each reads.
std::vector<Share> splitRows(const std::vector<qint64>& rows, int count) {
    const size_t step = rows.size() / size_t(count) + 1;
    std::vector<Share> lists;
    for (size_t first = 0; first < rows.size(); first += step)
        lists.push_back(
            {jsonRowids(std::span(rows).subspan(first, std::min(step, rows.size() - first)))});
    return lists;
}

// What the threads of one scan share: the ranges not yet taken, and the first failure, which
// stops the others after their current range.
class SharedScan {
public:
    SharedScan(QString sql, const QHash<QString, QVariant>& parameters, std::vector<Share> shares,
               const LetterTest* test)
        : m_sql(std::move(sql)), m_parameters(parameters), m_shares(std::move(shares)),
          m_test(test) {}

    // One thread's share, on its own connection; `take` keeps each row found.
    void run(Connection& connection, const std::function<void(Statement&)>& take) noexcept {
        try {
            connection.asOneRun([&] { scanRanges(connection, take); });
        } catch (const EngineError& failure) {
            stop(failure.record(), nullptr);
        } catch (...) {
            stop({}, std::current_exception());
        }
    }

    // Once every thread has stopped: the failure raised again on this thread; false when a
    // reader could not get its lock, so that the scan must be done again alone.
    bool finish() const {
        if (m_failure)
            fail(m_failure->Number, m_failure->Description);
        if (m_other)
            std::rethrow_exception(m_other);
        return !m_locked;
    }

private:
    void scanRanges(Connection& connection, const std::function<void(Statement&)>& take) {
        Statement statement = connection.prepareQuery(m_sql);
        for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it)
            statement.bindNamed(it.key(), it.value());
        for (size_t next = 0; !m_stopped && (next = m_next++) < m_shares.size();) {
            for (int i = 0; i < m_shares[next].size(); ++i)
                statement.bind(i + 1, m_shares[next][i]);
            if (m_test) // bound after the share
                statement.bindPointer(int(m_shares[next].size()) + 1, m_test, letterTestType);
            while (statement.next())
                take(statement);
        }
    }

    // A reader that finds the file locked (another process about to commit) fails no scan:
    // the scan alone reads on under the lock its caller holds.
    void stop(std::optional<ErrorRecord> failure, std::exception_ptr other) {
        m_stopped = true;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (failure && failure->Number == Err::Locked) {
            m_locked = true;
            return;
        }
        if (m_failure || m_other)
            return;
        m_failure = std::move(failure);
        m_other = std::move(other);
    }

    const QString m_sql;
    const QHash<QString, QVariant>& m_parameters;
    const std::vector<Share> m_shares;
    const LetterTest* m_test;
    std::atomic<size_t> m_next = 0;
    std::atomic<bool> m_stopped = false;
    std::mutex m_mutex;
    std::optional<ErrorRecord> m_failure;
    std::exception_ptr m_other;
    bool m_locked = false;
};

// Whether every connection opened now reads the file as `connection` does until its
// transaction ends: in rollback-journal mode no other process can commit while it holds its
// read lock, and it has written nothing that they would not see.
bool othersReadAlike(Connection& connection) {
    if (!connection.inTransaction() || connection.inWriteTransaction() ||
        connection.inWriteAheadMode())
        return false;
    return !connection.inExclusiveMode();
}

// The first and last rowid of a table worth splitting; the read takes the transaction's lock.
std::optional<RowidRange> rowidsWorthSplitting(Connection& connection, const QString& table) {
    // Each on its own, or SQLite reads the whole table for them.
    Statement bounds = connection.prepare(
        QStringLiteral("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)")
            .arg(table));
    if (!bounds.next() || bounds.value(0).isNull())
        return std::nullopt;
    const RowidRange range{bounds.integer(0), bounds.integer(1)};
    bounds.reset();
    if (quint64(range.last) - quint64(range.first) < quint64(worthRows))
        return std::nullopt;
    // Rowids far apart may still be few rows: is there a row `worthRows` on?
    Statement enough = connection.prepare(
        QStringLiteral("SELECT 1 FROM %1 LIMIT 1 OFFSET %2").arg(table).arg(worthRows - 1));
    if (!enough.next())
        return std::nullopt;
    return range;
}

// Whether SQLite reads every row of the table for the condition: one that bounds an indexed
// field (a last name up to a letter) reaches its rows through that index, and the scan alone
// reads only those.
bool readsEveryRow(Connection& connection, const QString& table, const QString& where) {
    Statement plan = connection.prepareQuery(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM %1 WHERE %2").arg(table, where));
    while (plan.next())
        if (plan.text(3).startsWith(QLatin1String("SEARCH")))
            return false;
    return true;
}

} // namespace

namespace {

// Runs `sql` once for each share, on this connection and on readers of its own at once; `read`
// makes a row found of each row of its result.
template <typename Row>
std::optional<std::vector<Row>>
runShared(Connection& connection, unsigned threads, const QString& sql,
          const QHash<QString, QVariant>& parameters, std::vector<Share> shares,
          Row (*read)(Statement&), const LetterTest* test = nullptr) {
    std::vector<Connection*> readers;
    try {
        readers = connection.readers(threads - 1);
    } catch (const EngineError&) {
        return std::nullopt; // the scan alone does without them
    }
    SharedScan scan(sql, parameters, std::move(shares), test);
    std::vector<std::vector<Row>> found(threads);
    const auto keeper = [&](std::vector<Row>& rows) {
        return [&rows, read](Statement& statement) { rows.push_back(read(statement)); };
    };
    std::vector<std::thread> started;
    for (size_t i = 0; i < readers.size(); ++i) {
        try {
            started.emplace_back([&scan, reader = readers[i], take = keeper(found[i + 1])] {
                scan.run(*reader, take);
            });
        } catch (const std::system_error&) {
            break; // the threads there are share the ranges
        }
    }
    scan.run(connection, keeper(found[0]));
    for (std::thread& thread : started)
        thread.join();
    if (!scan.finish())
        return std::nullopt;
    std::vector<Row> rows = std::move(found[0]);
    for (size_t i = 1; i < found.size(); ++i)
        rows.insert(rows.end(), std::make_move_iterator(found[i].begin()),
                    std::make_move_iterator(found[i].end()));
    return rows;
}

qint64 rowidOf(Statement& statement) {
    return statement.integer(0);
}

FoundRow rowWithText(Statement& statement) {
    return {statement.integer(0), statement.value(1).isNull()
                                      ? std::nullopt
                                      : std::optional(std::string(statement.utf8(1)))};
}

unsigned threadCount() {
    return std::min(unsigned(usableCores()), mostThreads);
}

// The rows of the table's scan in ranges of rowids; with `text`, each with that field's value.
template <typename Row>
std::optional<std::vector<Row>>
scanRowids(Connection& connection, const QString& table, const QString& where,
           const QHash<QString, QVariant>& parameters, const QString& text, Row (*read)(Statement&),
           const LetterTest* test = nullptr) {
    const unsigned threads = threadCount();
    if (threads < 2 || !othersReadAlike(connection))
        return std::nullopt;
    const QString quoted = quoteIdentifier(table);
    const std::optional<RowidRange> rowids = rowidsWorthSplitting(connection, quoted);
    if (!rowids || !readsEveryRow(connection, quoted, where))
        return std::nullopt;
    // NOT INDEXED: each range is read from the table by its rowids, never by a walk of a whole
    // index that holds the fields the condition tests.
    return runShared(
        connection, threads,
        QStringLiteral("SELECT %1.rowid%3 FROM %1 NOT INDEXED WHERE %1.rowid BETWEEN ?1 AND ?2 "
                       "%4AND (%2)")
            .arg(quoted, where, text.isEmpty() ? QString() : ", " + quoteIdentifier(text),
                 test ? QStringLiteral("AND zd_has_letters(?3, %1.rowid) ").arg(quoted)
                      : QString()),
        parameters, splitRowids(rowids->first, rowids->last, int(threads) * rangesPerThread), read,
        test);
}

} // namespace

std::optional<std::vector<qint64>> scanInParallel(Connection& connection, const QString& table,
                                                  const QString& where,
                                                  const QHash<QString, QVariant>& parameters,
                                                  const LetterTest* test) {
    return scanRowids(connection, table, where, parameters, {}, rowidOf, test);
}

std::optional<std::vector<FoundRow>>
scanInParallelWithText(Connection& connection, const QString& table, const QString& where,
                       const QHash<QString, QVariant>& parameters, const QString& field) {
    return scanRowids(connection, table, where, parameters, field, rowWithText);
}

std::optional<std::vector<qint64>> testInParallel(Connection& connection, const QString& table,
                                                  const QString& where,
                                                  const QHash<QString, QVariant>& parameters,
                                                  const std::vector<qint64>& rows) {
    const unsigned threads = threadCount();
    if (threads < 2 || qint64(rows.size()) < worthTesting || !othersReadAlike(connection))
        return std::nullopt;
    return runShared(connection, threads,
                     QStringLiteral("SELECT %1.rowid FROM %1 WHERE %1.rowid IN (SELECT value "
                                    "FROM json_each(?1)) AND (%2)")
                         .arg(quoteIdentifier(table), where),
                     parameters, splitRows(rows, int(threads) * rangesPerThread), rowidOf);
}

} // namespace engine
