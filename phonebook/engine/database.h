// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "constants.h"
#include "errors.h"
#include "querydef.h"
#include "recordset.h"
#include "serverconnection.h"
#include "tabledef.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

// One open phone book: a file, or a schema on a PostgreSQL server when isServerName(name)
// (servername.h). File names are taken as given: relative to the process's current directory,
// no extension added. Closing (or destroying) it leaves the file complete and free.
class Database {
public:
    // A new, empty database; 3204 if the name exists already.
    static std::unique_ptr<Database> CreateDatabase(const QString& name, const QString& locale,
                                                    int options);
    // An existing file; never creates one. Exclusive holds the file against every other
    // process until Close; shared waits a short while for another process's lock. A book on a
    // server is always shared.
    static std::unique_ptr<Database> OpenDatabase(const QString& name, bool exclusive,
                                                  bool readOnly = false);

    // Removes a phone book that this program made and nobody holds open (a copy that did not
    // complete): a file is deleted with its journal; on a server, the book's schema is dropped
    // by the server store. A name that names nothing is no failure.
    static void dropPhoneBook(const QString& name);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Close();
    const QString& Name() const;
    // False when the file was opened for reading only, by request or because the system lets
    // us read it but not write it (its permissions, a read-only medium).
    bool Updatable() const;
    // How a book on a server is reached; nothing for a file.
    std::optional<ServerConnection> serverConnection() const;
    // Calls `changed` when another user has saved to this book on a server, or when the
    // connection to it was lost and saves may have gone unheard: from the event loop of the
    // thread that opened it, never inside an engine call, once for a burst of saves. A file
    // tells nothing here: another program's writes show on the file itself.
    void followChanges(std::function<void()> changed);

    QList<TableInfo> TableDefs() const;
    // 3343 when the file's structure is damaged (torn or out-of-order pages): SQLite's quick
    // check, which reads every page once.
    void checkStructure() const;
    TableDef CreateTableDef(const QString& name) const;
    void AppendTableDef(TableDef& table); // the table is in the file at once

    void CreateQueryDef(const QString& name, const QString& sql); // stored at once
    std::unique_ptr<QueryDef> QueryDefs(const QString& name);     // 3265 if there is none
    // A query with parameters that lives only as long as the object: nothing is written to
    // the file, so it serves a read-only or shared file as well.
    std::unique_ptr<QueryDef> temporaryQueryDef(const QString& sql);

    std::unique_ptr<Recordset> OpenRecordset(const QString& sql, int type = dbOpenDynaset);

    // Brings the file's search index up to date, or builds it for a file made without one (an
    // older book, or one from another program): the first time such a file is opened for
    // writing, since that takes a while for a large one. `progress` is told the rows done and
    // the rows in all now and then. A search does the same when it is not done; a file opened
    // read-only searches by scanning instead.
    void updateSearchIndex(const std::function<void(qint64 done, qint64 total)>& progress);
    // Whether a search for values matching `pattern` is narrowed by the search index (the
    // pattern holds a run of three plain characters or more), instead of testing every row.
    static bool searchIndexNarrows(const QString& pattern);

    // Adds many new rows to `table` at once (a bulk load), in the transaction BeginTrans opened
    // (without one, each row is committed as Update commits it): `next` puts the next row's
    // values, in `fields` order, into its list and returns false when there are no more. The
    // table's rules hold as for AddNew and Update (3022, 3314, 3315, 3163); a refused row
    // throws, and the transaction is the caller's to roll back.
    using RowSource = std::function<bool(QVariantList& values)>;
    void appendRows(const QString& table, const QStringList& fields, const RowSource& next);

    // Groups many changes into one commit (a bulk load). Without them every Update and Delete
    // is committed on its own; Close rolls back a transaction left open.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

private:
    friend class TableDef;
    struct Impl;
    explicit Database(std::unique_ptr<Impl> impl);
    void appendIndex(const TableDef& table, const Index& index);
    std::unique_ptr<Impl> d;
};

} // namespace engine
