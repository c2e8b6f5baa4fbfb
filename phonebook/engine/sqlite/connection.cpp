// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "connection.h"

#include "ordermap.h"
#include "readahead.h"
#include "rowletters.h"
#include "rowlettersreading.h"
#include <QCoreApplication>

#include "catalog.h"
#include "failure.h"
#include "filepath.h"
#include "greek.h"
#include "like.h"
#include "sidefiles.h"
#include "sqlitefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace engine {

namespace {

// A sharer waits this long for another process's lock; the exclusive open only rides out a
// momentary read by a sharer, so that a held file is reported promptly.
constexpr int sharedBusyTimeoutMs = 2000;
constexpr int exclusiveBusyTimeoutMs = 250;
constexpr qint64 mappedBytes = qint64(64) << 20;
// A reader walks the table once: its cache needs room for the pages above the rows, no more.
constexpr int readerCacheKiB = 256;
// Sorting threads beside the connection's own for its upkeep; a file's statements get none.
constexpr int upkeepThreads = 2;

QByteArray nativePath(const QString& name) {
    return QFile::encodeName(QDir::toNativeSeparators(name));
}

void requireValidPath(const QString& name, const QFileInfo& info) {
    if (name.isEmpty())
        fail(Err::InvalidPath,
             QCoreApplication::translate("engine", "An empty name is not a valid path."));
    if (info.isDir())
        fail(Err::InvalidPath,
             QCoreApplication::translate("engine", "'%1' is a directory, not a database file.")
                 .arg(name));
    // The rollback journal lies beside the file under a longer name: a name that leaves it no
    // room is as invalid as one the file system refuses itself.
    const auto tooLong = [](const std::filesystem::path& path) {
        std::error_code status;
        (void)std::filesystem::status(path, status);
        return status == std::errc::filename_too_long;
    };
    const std::filesystem::path file = info.filesystemAbsoluteFilePath();
    if (tooLong(file) || tooLong(std::filesystem::path(file).concat("-journal")))
        fail(Err::InvalidPath,
             QCoreApplication::translate(
                 "engine", "'%1' is not a valid path: the name is too long for the file system.")
                 .arg(name));
    if (!info.exists() && !info.dir().exists())
        fail(Err::InvalidPath,
             QCoreApplication::translate(
                 "engine", "'%1' is not a valid path: the directory '%2' does not exist.")
                 .arg(name, QDir::toNativeSeparators(info.absolutePath())));
}

[[noreturn]] void failInUse(const QString& name) {
    fail(Err::FileInUse,
         QCoreApplication::translate("engine",
                                     "'%1' is in use by another process and cannot be opened now.")
             .arg(name));
}

// What a query from a file may use: reading the file's own tables, and the functions a
// condition on texts and numbers needs. Nothing that writes, attaches, runs pragmas or can
// allocate without bound (randomblob, zeroblob, printf widths).
int allowInFileQuery(int action, const char* first, const char* second) {
    // zd_has_letters is the scan's own, and answers true without the engine's pointer.
    static const QSet<QByteArray> functions = {
        "like",  "lower",    "upper",     "length", "trim",          "ltrim",
        "rtrim", "substr",   "substring", "instr",  "replace",       "abs",
        "round", "coalesce", "ifnull",    "nullif", "zd_has_letters"};
    switch (action) {
    case SQLITE_SELECT:
        return SQLITE_OK;
    case SQLITE_READ: {
        const QByteArray table = QByteArray(first).toLower();
        const bool engines =
            table.startsWith("sqlite_") || table.startsWith("zd_") || table.startsWith("pragma_");
        return engines ? SQLITE_DENY : SQLITE_OK;
    }
    case SQLITE_FUNCTION:
        return functions.contains(QByteArray(second).toLower()) ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// Notes in `*denied` that something was refused: SQLite reports some refusals as plain
// errors. SQLite is C code, so nothing may unwind through it: a failure refuses.
int authorizeFileQuery(void* denied, int action, const char* first, const char* second, const char*,
                       const char*) noexcept {
    int answer = SQLITE_DENY;
    try {
        answer = allowInFileQuery(action, first, second);
    } catch (...) {
    }
    if (answer != SQLITE_OK)
        *static_cast<bool*>(denied) = true;
    return answer;
}

// Runs `work` with a setting on, and turns it off again however `work` ends.
void whileSet(const std::function<void(bool)>& set, const std::function<void()>& work) {
    set(true);
    try {
        work();
    } catch (...) {
        set(false);
        throw;
    }
    set(false);
}

} // namespace

Statement::Statement(Connection& connection, sqlite3_stmt* statement)
    : m_connection(connection), m_statement(statement) {
    Q_ASSERT(!sqlite3_stmt_busy(statement));
    m_connection.m_inUse.insert(statement);
}

Statement::~Statement() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_connection.m_inUse.remove(m_statement);
}

void Statement::bind(int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(m_statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
        sqlite3_bind_double(m_statement, index, value.toDouble());
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        sqlite3_bind_int64(m_statement, index, value.toLongLong());
        return;
    default:
        bindUtf8(index, value.toString().toUtf8());
    }
}

void Statement::bindBlob(int index, const QByteArray& bytes) {
    sqlite3_bind_blob64(m_statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                        SQLITE_TRANSIENT);
}

void Statement::bindPointer(int index, const void* pointer, const char* type) {
    sqlite3_bind_pointer(m_statement, index, const_cast<void*>(pointer), type, nullptr);
}

namespace {

// A text without a NUL inside is bound as ending in one: SQLite then knows the terminator is
// there, and does not copy the text again for each function that reads it (a field's length
// check, the search index's tokenizer).
void bindText(sqlite3_stmt* statement, int index, const QByteArray& text, void (*keeping)(void*)) {
    const int size = text.contains('\0') ? int(text.size()) : -1;
    sqlite3_bind_text(statement, index, text.constData(), size, keeping);
}

} // namespace

void Statement::bindUtf8(int index, const QByteArray& text) {
    bindText(m_statement, index, text, SQLITE_TRANSIENT);
}

void Statement::bindKeptUtf8(int index, const QByteArray& text) {
    bindText(m_statement, index, text, SQLITE_STATIC);
}

void Statement::bindNamed(const QString& name, const QVariant& value) {
    const int index = sqlite3_bind_parameter_index(m_statement, (':' + name).toUtf8().constData());
    if (index > 0)
        bind(index, value);
}

void Statement::reset() {
    sqlite3_reset(m_statement);
}

bool Statement::next() {
    if (!sqlite3_stmt_busy(m_statement))
        m_connection.m_guard.startRun();
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        sqlite3_reset(m_statement); // ready for new bindings
        return false;
    }
    sqlite3_reset(m_statement); // no longer running, so the failure may roll back its work
    m_connection.failStep(rc);
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_statement);
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    default:
        return text(column);
    }
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::string_view Statement::bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return {bytes ? bytes : "", bytes ? size_t(sqlite3_column_bytes(m_statement, column)) : 0};
}

std::string_view Statement::utf8(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return {text ? text : "", size_t(sqlite3_column_bytes(m_statement, column))};
}

QString Statement::text(int column) const {
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, column));
}

Connection::Connection(QString name) : m_name(std::move(name)), m_path(fileSystemPath(m_name)) {}

Connection::~Connection() {
    close();
}

std::shared_ptr<Connection> Connection::create(const QString& name,
                                               const std::function<void(Connection&)>& build) {
    std::shared_ptr<Connection> connection(new Connection(name));
    const QString& path = connection->m_path;
    requireValidPath(name, QFileInfo(path));
    requireOwnSideFiles(path, name);
    // Made here and only if nothing has the name, a dangling link included: the clean-up
    // below can only ever remove a file of this step's own.
    QFile made(path);
    if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            fail(Err::DatabaseExists,
                 QCoreApplication::translate("engine", "Database '%1' already exists.").arg(name));
        fail(Err::CannotOpen, QCoreApplication::translate("engine", "Cannot create '%1': %2.")
                                  .arg(name, made.errorString()));
    }
    made.close();
    try {
        connection->attach(SQLITE_OPEN_READWRITE);
        connection->configure(sharedBusyTimeoutMs);
        build(*connection);
    } catch (const EngineError&) {
        // A file that never became a database is not left behind.
        connection->close();
        made.remove();
        throw;
    }
    connection->m_collationChecked = true;
    return connection;
}

std::shared_ptr<Connection> Connection::open(const QString& name, bool exclusive, bool readOnly) {
    std::shared_ptr<Connection> connection(new Connection(name));
    const QString& path = connection->m_path;
    const QFileInfo info(path);
    requireValidPath(name, info);
    if (!info.exists())
        fail(Err::FileNotFound, QCoreApplication::translate("engine", "Could not find file '%1'.")
                                    .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
    // A FIFO or a device would block the first read for good.
    if (!info.isFile())
        fail(Err::NotADatabase,
             QCoreApplication::translate(
                 "engine", "'%1' is not a database of this engine: it is no plain file.")
                 .arg(name));
    if (!info.isReadable())
        fail(Err::CannotOpen, QCoreApplication::translate(
                                  "engine", "Cannot open '%1': you have no permission to read it.")
                                  .arg(name));
    requirePhoneBookHeader(path);
    requireOwnSideFiles(path, name);
    // A journal left beside the file is a write cut short, rolled back as the file is first read.
    connection->m_journalLeft = QFileInfo::exists(path + QStringLiteral("-journal"));
    const int busyTimeoutMs = exclusive ? exclusiveBusyTimeoutMs : sharedBusyTimeoutMs;
    connection->m_presence = Presence::claim(path, exclusive, busyTimeoutMs);
    if (!connection->m_presence)
        failInUse(name);
    connection->attach(readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    try {
        connection->configure(busyTimeoutMs);
        if (exclusive) {
            // Taken before the file is read, and kept until close: locking_mode EXCLUSIVE
            // never gives a lock back. Rolled back, not committed: a write transaction mends
            // a stale page count in the file's header, and the file must stay as it was.
            connection->exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
            connection->exec(QStringLiteral("BEGIN EXCLUSIVE"));
            connection->exec(QStringLiteral("ROLLBACK"));
        }
        requirePhoneBookFile(*connection);
    } catch (const EngineError& failure) {
        connection->close();
        if (failure.record().Number != Err::Locked)
            throw;
        failInUse(name);
    }
    return connection;
}

void Connection::attach(int flags) {
    // SQLite counts the memory it holds under a lock taken at every allocation, a few
    // hundred thousand times a second in a bulk load; nothing reads the count. Set before
    // SQLite's first use in the process, or ignored.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(uncounted);
    // One thread uses a connection, so SQLite's own locking of it is pure cost.
    const int rc = sqlite3_open_v2(nativePath(m_path).constData(), &m_db,
                                   flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3* db = m_db;
        m_db = nullptr;
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        if ((code & 0xff) == SQLITE_CANTOPEN)
            fail(Err::CannotOpen,
                 QCoreApplication::translate("engine",
                                             "Cannot open '%1': the system refused access to it.")
                     .arg(m_name));
        failSqlite(nullptr, code, m_name);
    }
    sqlite3_extended_result_codes(m_db, 1);
    m_guard.install(m_db);
    // A transaction's end forgets that it carries the search index's marker, and the order
    // indexes a load left to the commit.
    sqlite3_commit_hook(
        m_db,
        [](void* self) {
            static_cast<Connection*>(self)->m_derived.committed();
            return 0;
        },
        this);
    sqlite3_rollback_hook(
        m_db, [](void* self) { static_cast<Connection*>(self)->m_derived.rolledBack(); }, this);
    prepareGreekOrder();
    registerGreekCollations(m_db);
    registerLike(m_db, this);
    registerLetterTest(m_db);
}

// A bulk load into a large book changes pages of four indexes all over the file: with the 2 MB
// of cache SQLite keeps by default it writes them out and reads them back within the
// transaction. 32 MB keeps them: about a fifth faster, and loading a million entries peaked
// lower (117 against 133 MB resident). Other work keeps the small cache, which every open
// connection holds.
void Connection::setBulkLoad(bool on) {
    exec(on ? QStringLiteral("PRAGMA cache_size=-32768")
            : QStringLiteral("PRAGMA cache_size=-2000"));
}

void Connection::configure(int busyTimeoutMs) {
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
    // A rollback journal with a full sync on every commit: a crash or power loss keeps every
    // entry that was saved, and a closed file is one file.
    exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // Pages are read by copying them until mapPages().
    exec(QStringLiteral("PRAGMA mmap_size=0"));
    // Savepoints and statement journals of a bulk load stay in memory instead of a file.
    exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
    prepareJsonEach();
}

// Reading pages through a mapping instead of copying them cuts a walk of the order index by
// about a third; writes still go through the journal. But the first touch of a mapped page
// that is not in the system's cache reads the disk's whole read-ahead around it (megabytes on
// some disks: a book not in the cache took 25 ms to its first entry instead of 2), so the
// first rows are read by copying and the mapping follows. It is bounded, since the pages it
// touches count as the program's memory, once for each connection: the list and the browser
// hold one each on the same book.
void Connection::mapPages() {
    requireOpen();
    if (m_mapped)
        return;
    exec(QStringLiteral("PRAGMA mmap_size=%1").arg(mappedBytes));
    m_mapped = true;
}

// A search reads the index's candidates through json_each. SQLite sets up such a built-in
// table on its first use by a connection, in steps that a file query's authorizer would
// refuse; done here, it is ready before any.
QString jsonRowids(std::span<const qint64> rows) {
    QByteArray list = "[";
    for (const qint64 rowid : rows)
        list += QByteArray::number(rowid) + ',';
    if (list.size() > 1)
        list.chop(1);
    return QString::fromLatin1(list + ']');
}

void Connection::prepareJsonEach() {
    exec(QStringLiteral("SELECT value FROM json_each('[]')"));
}

// A reader waits for no lock: a writer about to commit makes the work go without it.
void Connection::configureReader() {
    sqlite3_busy_timeout(m_db, 0);
    // A mapping's pages count once more as the program's memory for each connection that
    // touches them; a reader copies the pages it reads into a small cache instead.
    exec(QStringLiteral("PRAGMA mmap_size=0"));
    prepareJsonEach(); // it tests the index's candidates too
    exec(QStringLiteral("PRAGMA cache_size=-%1").arg(readerCacheKiB));
}

std::shared_ptr<Connection> Connection::openReader() const {
    requireOpen();
    std::shared_ptr<Connection> reader(new Connection(m_name));
    reader->attach(SQLITE_OPEN_READONLY);
    reader->configureReader();
    reader->m_collationChecked = true; // by this connection
    return reader;
}

void Connection::interrupt() const {
    sqlite3_interrupt(m_db);
}

std::vector<Connection*> Connection::readers(size_t count) {
    while (m_readers.size() < count)
        m_readers.push_back(openReader());
    std::vector<Connection*> opened;
    for (size_t i = 0; i < count; ++i)
        opened.push_back(m_readers[i].get());
    return opened;
}

void Connection::close() {
    m_readers.clear(); // before the presence that holds the file for them too
    if (!m_db)
        return;
    storeOrderForNextOpening(*this);
    m_derived.clear();
    for (const QList<sqlite3_stmt*>& statements : std::as_const(m_statements))
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    m_statements.clear();
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
    m_db = nullptr;
    m_presence.reset();
}

bool Connection::isReadOnly() const {
    requireOpen();
    return sqlite3_db_readonly(m_db, "main") == 1;
}

int Connection::changes() const {
    requireOpen();
    return sqlite3_changes(m_db);
}

qint64 Connection::lastInsertRowId() const {
    requireOpen();
    return sqlite3_last_insert_rowid(m_db);
}

void Connection::requireOpen() const {
    if (!m_db)
        fail(Err::ObjectClosed, QStringLiteral("The database '%1' has been closed.").arg(m_name));
}

Statement Connection::prepare(const QString& sql) {
    return prepareWith(sql, false);
}

Statement Connection::prepareQuery(const QString& sql) {
    return prepareWith(sql, true);
}

Statement Connection::prepareWith(const QString& sql, bool fromFile) {
    requireOpen();
    QList<sqlite3_stmt*>& cached = m_statements[sql];
    for (sqlite3_stmt* statement : std::as_const(cached))
        if (!m_inUse.contains(statement))
            return Statement(*this, statement);
    const QByteArray utf8 = sql.toUtf8();
    // SQLite asks the authorizer while it compiles; the finished statement keeps what it was
    // allowed.
    bool denied = false;
    if (fromFile)
        sqlite3_set_authorizer(m_db, authorizeFileQuery, &denied);
    sqlite3_stmt* prepared = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    if (fromFile)
        sqlite3_set_authorizer(m_db, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (cached.isEmpty())
            m_statements.remove(sql);
        if (denied)
            fail(Err::Syntax,
                 QStringLiteral("The query of '%1' reads or does what a phone-book query may not "
                                "(another table, or a function other than text and number "
                                "functions).")
                     .arg(m_name));
        failSqlite(m_db, rc, m_name);
    }
    cached.append(prepared);
    return Statement(*this, prepared);
}

void Connection::exec(const QString& sql) {
    requireOpen();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int rc =
        sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &statement, nullptr);
    if (rc != SQLITE_OK)
        failSqlite(m_db, rc, m_name);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    Statement(*this, statement).run();
}

void Connection::atomically(const std::function<void()>& work) {
    prepare(QStringLiteral("SAVEPOINT zd_atomic")).run();
    const bool marked = m_derived.transactionMarked();
    try {
        work();
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK TO zd_atomic; RELEASE zd_atomic", nullptr, nullptr, nullptr);
        m_derived.rolledBackTo(marked);
        throw;
    }
    prepare(QStringLiteral("RELEASE zd_atomic")).run();
}

qint64 Connection::fileChangeCounter() {
    requireOpen();
    // Read through SQLite's own handle of the file: opening the file a second time would drop
    // the process's locks on it when closed.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        !file || !file->pMethods)
        return -1;
    constexpr int counterOffset = 24; // big-endian, in SQLite's header
    unsigned char bytes[4] = {};
    if (file->pMethods->xRead(file, bytes, sizeof bytes, counterOffset) != SQLITE_OK)
        return -1;
    return (qint64(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
}

qint64 Connection::dataVersion() {
    requireOpen();
    unsigned int version = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
        return -1;
    return version;
}

std::unique_ptr<ReadAhead> Connection::readAhead() const {
    return std::make_unique<ReadAhead>(m_presence ? m_presence->descriptor() : -1);
}

bool Connection::inExclusiveMode() {
    Statement mode = prepare(QStringLiteral("PRAGMA main.locking_mode"));
    return !mode.next() ||
           mode.text(0).compare(QLatin1String("exclusive"), Qt::CaseInsensitive) == 0;
}

bool Connection::inWriteAheadMode() {
    Statement mode = prepare(QStringLiteral("PRAGMA journal_mode"));
    return !mode.next() || mode.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

bool Connection::inTransaction() const {
    requireOpen();
    return !sqlite3_get_autocommit(m_db);
}

bool Connection::inWriteTransaction() const {
    requireOpen();
    return sqlite3_txn_state(m_db, "main") == SQLITE_TXN_WRITE;
}

// Upkeep sorts whole tables (an index made or made again). The sort goes to a temporary file
// in runs of the cache's size, sorted and merged on two threads beside this one: with
// temporary files in memory SQLite would hold the whole table in memory at once.
void Connection::upkeep(const std::function<void()>& work) {
    whileSet(
        [this](bool on) {
            m_guard.setClockBound(!on);
            exec(on ? QStringLiteral("PRAGMA temp_store=FILE")
                    : QStringLiteral("PRAGMA temp_store=MEMORY"));
            sqlite3_limit(m_db, SQLITE_LIMIT_WORKER_THREADS, on ? upkeepThreads : 0);
        },
        work);
}

void Connection::asOneRun(const std::function<void()>& work) {
    whileSet([this](bool on) { m_guard.holdRun(on); }, work);
}

void Connection::failStep(int resultCode) {
    // A full disk or a failing one: the transaction is rolled back at once, so that its journal
    // and the pages it added are gone before anything else runs, not only when the file is
    // closed. SQLite leaves the journal of a transaction it gave up on until the next read,
    // so one follows. The statement's own failure is what is reported.
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_FULL || primary == SQLITE_IOERR) {
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
    }
    if (m_pending) {
        const ErrorRecord record = *std::exchange(m_pending, std::nullopt);
        fail(record.Number, record.Description);
    }
    failSqlite(m_db, resultCode, m_name);
}

void Connection::ensureCurrentCollation() {
    requireOpen();
    if (m_collationChecked || isReadOnly())
        return;
    rebuildIfCollatorChanged(*this);
    m_collationChecked = true;
}

} // namespace engine
