// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "connectionguard.h"
#include "derivedstate.h"
#include "errors.h"
#include "presence.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Threads, the one set of rules for the whole engine:
// - A Connection, its statements and its DerivedState belong to the thread that opened it; SQLite
//   handles are opened without SQLite's own locking, so nothing else may touch them.
// - Work beside it runs on read-only connections of its own, opened and closed by the owning
//   thread and used by one thread at a time: a reading that outlives the call that starts it (the
//   order and the letters read ahead) is a BackgroundReading (backgroundreading.h), which the
//   owner starts, takes and stops; a scan split among threads (parallelscan.h) joins them before
//   it returns. A worker touches only its reader, its stop flag and what it hands back.
// - A reading holds a read transaction while it reads, and a commit waits for every reader: every
//   write of the engine's own first settles the readings (ReadingsPause, readingspause.h), which
//   start again after the commit.
// - Threads that touch no connection (the read-ahead of file pages, the digests of stored pieces,
//   the confirmation of a server's search result) work on what they were given and are joined
//   by their owner.
// - A server's session (postgres/serversession.h) is the same: one thread, the one that opened
//   it; its listener's socket notifier and the calls it makes run in that thread's event loop.

namespace engine {

// Rowids as the JSON array that json_each reads: how a statement takes a list of rows.
QString jsonRowids(std::span<const qint64> rows);

class Connection;
class ReadAhead;

// One run of a cached prepared statement. It is reset when it goes out of scope, so no
// statement keeps a lock on the file between the engine's operations. While it lives, its
// SQLite statement is its own: the same text prepared meanwhile (a nested use) gets another.
class Statement {
public:
    Statement(Connection& connection, sqlite3_stmt* statement);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value); // an invalid QVariant binds Null
    void bindUtf8(int index, const QByteArray& text);
    // Not copied, for the texts of a bulk load: `text` must stay as it is until the run ends.
    void bindKeptUtf8(int index, const QByteArray& text);
    void bindNamed(const QString& name, const QVariant& value); // ignored if not used
    void bindBlob(int index, const QByteArray& bytes);
    // A pointer that only the engine's own SQL functions of that type can read.
    void bindPointer(int index, const void* pointer, const char* type);
    bool next(); // false when done
    void run() {
        while (next()) {
        }
    }
    void reset(); // for the next run with new bindings

    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;
    qint64 integer(int column) const;
    bool isNull(int column) const;
    QString text(int column) const;
    std::string_view utf8(int column) const;  // valid until the next step
    std::string_view bytes(int column) const; // a blob's or a text's, valid until the next step

private:
    Connection& m_connection;
    sqlite3_stmt* m_statement;
};

// The SQLite connection to one phone-book file, with the Greek collations and the engine's
// LIKE registered on it. It lives as long as the Database and every record set on it; after
// close() every use fails with a clear error instead of touching a freed handle.
class Connection {
public:
    // A new file, built by `build`; a file whose building failed is removed again.
    static std::shared_ptr<Connection> create(const QString& name,
                                              const std::function<void(Connection&)>& build);
    static std::shared_ptr<Connection> open(const QString& name, bool exclusive, bool readOnly);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void close();
    const QString& name() const { return m_name; }
    bool isReadOnly() const;
    qint64 lastInsertRowId() const;
    int changes() const; // rows the last write changed

    // Runs `work` whole or not at all; inside a transaction of the caller it is a part of it.
    void atomically(const std::function<void()>& work);
    // Runs the engine's own upkeep of the file, which no clock may cut short (ConnectionGuard).
    void upkeep(const std::function<void()>& work);
    // Runs the statements of `work` as one run of the guard: its budget starts once, for all of
    // them (one thread's share of a scan that is split among threads).
    void asOneRun(const std::function<void()>& work);

    // `count` read-only connections to the same file, for work on other threads beside this
    // one (parallelscan.h). Opened when first asked for and kept, since opening costs; closed
    // with this one. They are this connection's own: they claim no presence of their own and
    // hold no lock between their statements, and each is used by one thread at a time.
    std::vector<Connection*> readers(size_t count);
    // One more such connection, for the caller to keep (and close) on its own.
    std::shared_ptr<Connection> openReader() const;
    // From any thread, while this connection is open: the statement it runs ends at once and
    // fails, as a reading that is stopped must not finish a long step first.
    void interrupt() const;

    Statement prepare(const QString& sql); // cached for the life of the connection
    // A statement made from a query text of the file (a stored query or a record source). A
    // phone book may come from anyone, so its queries may only read its own tables and call
    // plain text and number functions; anything else fails with 3075.
    Statement prepareQuery(const QString& sql);
    void exec(const QString& sql); // a statement without parameters, run to its end
    // For a walk of the whole file (its check): the file is read ahead in file order while
    // the result lives.
    std::unique_ptr<ReadAhead> readAhead() const;
    // Inside a transaction of many changes (a bulk load) the page cache is larger.
    void setBulkLoad(bool on);

    // A failure found inside an SQL function (a malformed LIKE pattern) that the statement
    // running it reports.
    void setPendingError(ErrorRecord record) { m_pending = std::move(record); }
    [[noreturn]] void failStep(int resultCode);

    // SQLite's count of the file's committed changes, which every writer in rollback-journal
    // mode raises by one at each commit; -1 when it cannot be read. Read it inside a
    // transaction, where no other process can commit.
    qint64 fileChangeCounter();
    // Whether a rollback journal lay beside the file as it was opened: a write that was cut
    // short, whose pages SQLite put back from it.
    bool journalLeft() const { return m_journalLeft; }
    bool inTransaction() const;
    bool inWriteTransaction() const; // one that has written, or is about to
    qint64 dataVersion();            // changes with every commit to the file, this connection's too
    // Set by another program: a commit there leaves the file's change counter as it was.
    bool inWriteAheadMode();
    // Opened exclusively: it never gives its lock back, so no other connection gets one.
    bool inExclusiveMode();
    // What the engine keeps derived from the file's tables, with its rule for being in step.
    DerivedState& derived() { return m_derived; }

    // Once the first rows are read, or before the whole file is: its pages are read through a
    // mapping from then on.
    void mapPages();

    // Before the file's rows are used: the indexes follow the collator of this ICU (a
    // read-only file is left as it is).
    void ensureCurrentCollation();

private:
    friend class Statement; // starts each run of a statement under the guard
    explicit Connection(QString name);
    void attach(int flags);
    void configure(int busyTimeoutMs);
    void configureReader();
    void prepareJsonEach();
    void requireOpen() const;
    Statement prepareWith(const QString& sql, bool fromFile);

    QString m_name; // as given, for the descriptions
    QString m_path; // the file it names, for SQLite and the file system (filepath.h)
    sqlite3* m_db = nullptr;
    QHash<QString, QList<sqlite3_stmt*>> m_statements; // by text, however many were in use at once
    QSet<sqlite3_stmt*> m_inUse;                       // those a live Statement runs
    std::optional<ErrorRecord> m_pending;
    bool m_collationChecked = false;
    bool m_mapped = false;
    bool m_journalLeft = false;
    DerivedState m_derived;
    std::unique_ptr<Presence> m_presence; // given up once the SQLite handle is closed
    std::vector<std::shared_ptr<Connection>> m_readers;
    ConnectionGuard m_guard;
};

} // namespace engine
