// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Builds phone books of growing size and times what the user waits for: filling; the start
// of a session for a book stored by the program, straight after its bulk load and after
// another program's write (the open step and the first entry in one figure, warm and cold,
// the first search, the first save, insert and delete of a process); the open step and the
// opening to the first entry apart; moving to the last entry, leaving results mode, searches,
// one insert and one delete. Every figure is the fastest and the median of repeated runs,
// beside its targets. Beside each search: SQLite doing the same work with an FTS5 trigram
// index of the folded fields, and the limit, a scan of those fields held in memory on one
// thread and on every core this process may use.
//
// Usage: bench_phonebook [directory] [entries...]   (default: a temporary directory;
//        100000 1000000 entries, each in a process of its own)

#include "benchbook.h"
#include "bookstates.h"
#include "fill.h"
#include "foldedscan.h"
#include "measure.h"
#include "report.h"
#include "runner.h"
#include "sessionstart.h"
#include "sqlitepeer.h"
#include "thisprogram.h"
#include "timing.h"

#include "engine/database.h"
#include "phonebook/format.h"
#include "phonebook/searchquery.h"
#include "phonebook/steps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace {

const QString firstUseOption = QStringLiteral("--first-use");

struct Criteria {
    const char* label;
    QString last;
    QString first;
    QString tele;
    bool threeOrMore; // every criterion given has three characters or more
};

const QList<Criteria> searches = {
    {"last name 'παπαδ' (Greek)", QStringLiteral("παπαδ"), {}, {}, true},
    {"last name 'son' (Latin)", QStringLiteral("son"), {}, {}, true},
    {"telephone '4567'", {}, {}, QStringLiteral("4567"), true},
    {"three criteria 'ουλ' 'γιω' '697'", QStringLiteral("ουλ"), QStringLiteral("γιω"),
     QStringLiteral("697"), true},
    {"finds nothing 'qxzv'", QStringLiteral("qxzv"), {}, {}, true},
    {"short criteria 'o' 'a' '12'", QStringLiteral("o"), QStringLiteral("a"), QStringLiteral("12"),
     false},
    {"one letter 'π'", QStringLiteral("π"), {}, {}, false},
    {"empty criteria (every entry)", {}, {}, {}, false},
};

void create(const QString& file, const QString& dir) {
    QFile::remove(file);
    AppState state;
    if (!phonebook::createPhoneBook(file, dir, state, sayToConsole))
        throw std::runtime_error("the phone book could not be created");
}

// Prints the fastest and the median of `rates`, the median beside its target.
void reportRates(const char* what, std::vector<double> rates) {
    std::sort(rates.begin(), rates.end());
    const double median = rates[rates.size() / 2];
    std::printf("  %-46s max %9.0f /s    median %9.0f /s    (%zu runs)\n", what, rates.back(),
                median, rates.size());
    Report::figure("  median against the target", median, "entries/s", 60'000.0, true);
}

void fill(const QString& file, const QString& dir, int entries, BookStates& states) {
    // Each load goes into a new book, and the last one's book is the one measured next. A
    // load of a million takes long enough to need no warm-up.
    std::vector<double> wholeBook;
    for (int run = 0; run < 3; ++run) {
        create(file, dir);
        const double ms = millisecondsOf([&] { loadAsTheImportDoes(file, entries); });
        wholeBook.push_back(entries / (ms / 1000.0));
    }
    reportRates("bulk insert, the whole book", wholeBook);
    states.keepAfterBulkLoad();
    const FirstSession session = firstSession(file);
    states.keepStored();
    Report::line(session.kept ? QStringLiteral("opened once and closed: its order and its rows' "
                                               "letters are kept for the next opening")
                              : QStringLiteral("opened once and closed: its order and letters "
                                               "were NOT kept"));
    Report::figure("closing, with the order written (not a target)", session.closeMs, "ms");
    // Repeated on a scratch book of its own; the first run warms up.
    const QString scratch = dir + QStringLiteral("/bench-bulk.zdx");
    constexpr int batch = 50'000;
    std::vector<double> rates;
    for (int run = 0; run < 4; ++run) {
        create(scratch, dir);
        const auto db = engine::Database::OpenDatabase(scratch, true);
        const double one = millisecondsOf([&] { fillDirectory(*db, batch); });
        if (run > 0)
            rates.push_back(batch / (one / 1000.0));
    }
    reportRates("bulk insert, 50,000 into a new book", rates);
    QFile::remove(scratch);
}

// Timed to the first entry shown; the closing that follows is not the user's wait.
void openToFirstEntry(const QString& file, const Report& report) {
    std::unique_ptr<engine::Database> db;
    const auto open = [&] {
        db = engine::Database::OpenDatabase(file, false);
        const auto list = db->OpenRecordset(phonebook::fullListSource);
        readCurrent(*list);
    };
    const auto close = [&] { db.reset(); };
    report.time("open to the first entry, warm", timeRepeated(open, 7, 1, close), 50.0);
    if (const std::optional<Timing> cold = timeCold(file, open, 5, close))
        report.time("open to the first entry, cold", *cold, 200.0);
    else
        Report::line(QStringLiteral("open to the first entry, cold: not measured here"));
}

void openStep(const QString& file, const QString& dir, const Report& report) {
    const auto open = [&] {
        AppState state;
        if (!phonebook::openPhoneBook(file, dir, state, sayToConsole))
            throw std::runtime_error("the open step refused the phone book");
    };
    report.timeWholeFile("open step, warm", timeRepeated(open), 1000.0);
    if (const std::optional<Timing> cold = timeCold(file, open))
        report.timeWholeFile("open step, cold", *cold, 1000.0);
    else
        Report::line(QStringLiteral("open step, cold: not measured here"));
}

// A search as soon as the book shows its first entry, before its order has been read ahead:
// it orders the rows it finds itself. Timed from the search on; its criterion has five
// letters, so its target is that of any such search.
void firstSearch(const QString& file, const Report& report) {
    std::vector<double> runs;
    timeRepeated([&] {
        const auto db = engine::Database::OpenDatabase(file, false);
        readCurrent(*db->OpenRecordset(phonebook::fullListSource));
        const auto query = db->QueryDefs(phonebook::searchQueryName);
        runs.push_back(millisecondsOf([&] {
            query->SetParameter(QStringLiteral("Last"), QStringLiteral("*παπαδ*"));
            query->SetParameter(QStringLiteral("First"), QStringLiteral("*"));
            query->SetParameter(QStringLiteral("Tele"), QStringLiteral("*"));
            readCurrent(*query->OpenRecordset());
        }));
    });
    // The first run warmed up.
    report.time("first search straight after opening", summaryOf({runs.begin() + 1, runs.end()}),
                20.0);
}

// The browser's first write after it opens the book, and the same a tenth and half a second
// later, while the order and the letters are read ahead: a save, an insert and a delete, each
// timed alone.
void writesAfterOpening(const QString& file, const Report& report) {
    // Each readies its write and gives it back, to be timed alone.
    using Write = std::function<std::function<void()>(engine::Database&, engine::Recordset&)>;
    int serial = 0;
    const Write save = [&](engine::Database&, engine::Recordset& list) {
        return [&] {
            list.Edit();
            list.SetValue(QStringLiteral("FirstName"),
                          ++serial % 2 ? QStringLiteral("Ειρήνη") : QStringLiteral("Ελένη"));
            list.Update();
        };
    };
    const Write insert = [&](engine::Database&, engine::Recordset& list) {
        return [&] {
            list.AddNew();
            list.SetValue(QStringLiteral("LastName"), QStringLiteral("Ζαχαρίου"));
            list.SetValue(QStringLiteral("Telephone"), QStringLiteral("0001 %1").arg(++serial));
            list.Update();
        };
    };
    std::shared_ptr<engine::Recordset> added;
    const Write remove = [&](engine::Database& db, engine::Recordset&) {
        added = db.OpenRecordset(
            QStringLiteral("SELECT * FROM Directory WHERE Telephone = '0001 %1'").arg(serial--));
        return [&] { added->Delete(); };
    };
    for (const int delayMs : {0, 100, 500}) {
        for (const auto& [what, write] :
             {std::pair{"save", save}, std::pair{"insert", insert}, std::pair{"delete", remove}}) {
            std::vector<double> runs;
            timeRepeated(
                [&] {
                    const auto db = engine::Database::OpenDatabase(file, false);
                    const auto list = db->OpenRecordset(phonebook::fullListSource);
                    readCurrent(*list);
                    const QElapsedTimer opened = [] {
                        QElapsedTimer timer;
                        timer.start();
                        return timer;
                    }();
                    const std::function<void()> timed = write(*db, *list);
                    QThread::msleep(std::max<qint64>(0, delayMs - opened.elapsed()));
                    runs.push_back(millisecondsOf(timed));
                    added.reset();
                },
                5, 1);
            const QByteArray label = QStringLiteral("first %1, %2 s after opening")
                                         .arg(what)
                                         .arg(delayMs / 1000.0)
                                         .toUtf8();
            // The first run warmed up.
            report.time(label.constData(), summaryOf({runs.begin() + 1, runs.end()}), 20.0);
        }
    }
}

// A copy of the book whose derived structures (the index's marker, the stored order and
// letters) were written by someone else's engine: in step by the change counter, under a seal
// that is not this user's.
QString copySealedElsewhere(const QString& file) {
    const QString copy = file + QStringLiteral(".elsewhere");
    QFile::remove(copy);
    QFile::copy(file, copy);
    sqlite3* db = nullptr;
    sqlite3_open_v2(copy.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* read = nullptr;
    QFile header(copy);
    header.open(QIODevice::ReadOnly);
    header.seek(24);
    const QByteArray counterBytes = header.read(4);
    const qint64 counter = (qint64(uchar(counterBytes[0])) << 24 | uchar(counterBytes[1]) << 16 |
                            uchar(counterBytes[2]) << 8 | uchar(counterBytes[3])) +
                           1;
    for (const char* name : {"SearchMarker", "StoredOrder", "StoredLetters"}) {
        sqlite3_prepare_v2(db, "SELECT Value FROM zd_properties WHERE Name = ?1", -1, &read,
                           nullptr);
        sqlite3_bind_text(read, 1, name, -1, SQLITE_STATIC);
        QString value;
        if (sqlite3_step(read) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
        sqlite3_finalize(read);
        const QChar separator = QLatin1String(name) == QLatin1String("SearchMarker") ? ' ' : '\n';
        QStringList parts = value.split(separator);
        if (parts.size() < 2)
            continue;
        parts[QLatin1String(name) == QLatin1String("SearchMarker") ? 0 : 1] =
            QString::number(counter);
        std::reverse(parts.last().begin(), parts.last().end()); // another engine's seal
        const QByteArray written = parts.join(separator).toUtf8();
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(db, "UPDATE zd_properties SET Value = ?1 WHERE Name = ?2", -1, &write,
                           nullptr);
        sqlite3_bind_text(write, 1, written.constData(), int(written.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 2, name, -1, SQLITE_STATIC);
        sqlite3_step(write);
        sqlite3_finalize(write);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return copy;
}

// The first entry, the first search and the first save of a book as the browser opens it,
// each on a book just opened for the first time: the user's own, and the same book as someone
// else's engine left it (made again from the table first, its index with the search).
void firstUseOfSomeoneElsesBook(const QString& file) {
    for (const bool elsewhere : {false, true}) {
        const auto opened = [&] {
            const QString book = elsewhere ? copySealedElsewhere(file) : file;
            return std::pair{book, engine::Database::OpenDatabase(book, false)};
        };
        const char* whose = elsewhere ? "someone else's book" : "the user's own book";
        {
            const QString book = elsewhere ? copySealedElsewhere(file) : file;
            const double ms = millisecondsOf([&] {
                const auto db = engine::Database::OpenDatabase(book, false);
                readCurrent(*db->OpenRecordset(phonebook::fullListSource));
            });
            std::printf("  %s: open to the first entry %10.2f ms", whose, ms);
        }
        {
            auto [book, db] = opened();
            readCurrent(*db->OpenRecordset(phonebook::fullListSource));
            const double ms = millisecondsOf([&] {
                readCurrent(*phonebook::openSearchResult(*db, {QStringLiteral("παπαδ"), {}, {}}));
            });
            std::printf(", first search %10.2f ms", ms);
        }
        {
            auto [book, db] = opened();
            const auto list = db->OpenRecordset(phonebook::fullListSource);
            readCurrent(*list);
            const double ms = millisecondsOf([&] {
                list->Edit();
                list->SetValue(QStringLiteral("FirstName"), QStringLiteral("Ειρήνη"));
                list->Update();
            });
            std::printf(", first save %8.2f ms\n", ms);
        }
    }
    QFile::remove(file + QStringLiteral(".elsewhere"));
}

struct Searched {
    Timing ours;
    int found = 0;
};

Searched search(engine::Database& db, const Criteria& c) {
    Searched result;
    const auto query = db.QueryDefs(phonebook::searchQueryName);
    result.ours = timeRepeated([&] {
        query->SetParameter(QStringLiteral("Last"), "*" + c.last + "*");
        query->SetParameter(QStringLiteral("First"), "*" + c.first + "*");
        query->SetParameter(QStringLiteral("Tele"), "*" + c.tele + "*");
        const auto rows = query->OpenRecordset();
        result.found = rows->RecordCount();
        if (result.found > 0)
            readCurrent(*rows);
    });
    return result;
}

// A peer that may take seconds where ours takes milliseconds: repeated fewer times then.
Timing timeBounded(const std::function<void()>& work) {
    const double first = millisecondsOf(work);
    return first > 300 ? timeRepeated(work, 2, 0) : timeRepeated(work, 7, 0);
}

void compare(const Criteria& c, const Searched& ours, const Report& report, SqlitePeer& peer,
             FoldedScan& scan) {
    std::printf("  search, %s: found %d\n", c.label, ours.found);
    report.time("  ours", ours.ours, c.threeOrMore ? 20.0 : 100.0, 10.0);
    int found = 0;
    const Timing sqlite = timeBounded([&] { found = peer.search(c.last, c.first, c.tele); });
    Report::reference("SQLite FTS5 trigram, same work", sqlite, found, ours.found);
    const Timing one = timeBounded([&] { found = scan.count(c.last, c.first, c.tele); });
    Report::reference("scan of the folded fields, one thread", one, found, ours.found);
    const Timing all = timeBounded([&] { found = scan.countOnAllCores(c.last, c.first, c.tele); });
    const QByteArray allCores =
        QStringLiteral("scan of the folded fields, %1 threads").arg(scan.cores()).toUtf8();
    Report::reference(allCores.constData(), all, found, ours.found);
    Report::figure("  ours / SQLite FTS5 (medians)", ours.ours.medianMs / sqlite.medianMs, "");
    Report::figure("  ours / all-core scan (medians)", ours.ours.medianMs / all.medianMs, "",
                   c.threeOrMore ? std::optional(2.5) : std::nullopt);
}

void insertAndDelete(engine::Database& db, const Report& report) {
    const auto rows = db.OpenRecordset(phonebook::fullListSource);
    int serial = 0;
    report.time("one insert into the full book", timeRepeated([&] {
                    rows->AddNew();
                    rows->SetValue(QStringLiteral("LastName"), QStringLiteral("Ζαχαρίου"));
                    rows->SetValue(QStringLiteral("FirstName"), QStringLiteral("Ειρήνη"));
                    rows->SetValue(QStringLiteral("Telephone"),
                                   QStringLiteral("0000 %1").arg(serial++));
                    rows->Update();
                }),
                20.0);
    const auto added =
        db.OpenRecordset(QStringLiteral("SELECT * FROM Directory WHERE Telephone LIKE \"0000 *\""));
    report.time("one delete from the full book", timeRepeated([&] {
                    added->Delete();
                    added->MoveNext();
                }),
                20.0);
}

void benchmark(const QString& dir, int entries) {
    std::printf("\n%d entries\n", entries);
    const Report report(entries);
    const QString file = dir + QStringLiteral("/bench-%1.zdx").arg(entries);
    BookStates states(file);
    fill(file, dir, entries, states);
    Report::figure("peak memory after filling", peakMemoryMB(), "MB");
    timeSessionStarts(states, dir, report);
    openStep(file, dir, report);
    openToFirstEntry(file, report);
    firstSearch(file, report);
    writesAfterOpening(file, report);

    const auto db = engine::Database::OpenDatabase(file, false);
    const auto full = [&] {
        const auto list = db->OpenRecordset(phonebook::fullListSource);
        readCurrent(*list);
    };
    const Timing leave = timeRepeated(full);
    report.time("leave results mode (the full list again)", leave, 50.0);
    const auto list = db->OpenRecordset(phonebook::fullListSource);
    report.time("move to the last entry", timeRepeated([&] {
                    list->MoveFirst();
                    list->MoveLast();
                    readCurrent(*list);
                }),
                10.0);
    insertAndDelete(*db, report);
    // A user's pause before searching: the order of the book, read again in a thread after the
    // writes above, is read by then ("first search straight after opening" times a search
    // that comes before it).
    QThread::msleep(1000);
    QList<Searched> ours;
    for (const Criteria& c : searches)
        ours << search(*db, c);
    // Ours alone: the comparator and the references come after, with memory of their own.
    const double peak = peakMemoryMB();
    const QString scratch = dir + QStringLiteral("/bench-peer.db");
    {
        SqlitePeer peer(file, scratch);
        FoldedScan scan(file);
        Report::reference("full list, plain SQLite, same work",
                          timeRepeated([&] { peer.fullList(); }));
        for (qsizetype i = 0; i < searches.size(); ++i)
            compare(searches[i], ours[i], report, peer, scan);
    }
    db->Close();
    Report::figure("file size", QFileInfo(file).size() / (1024.0 * 1024.0), "MB");
    Report::figure("peak memory of our own work", peak, "MB",
                   entries == 1'000'000 ? std::optional<double>(200.0) : std::nullopt);
    QFile::remove(scratch);
    // In a process of its own, as it makes the search index of a whole book again: its memory
    // is neither that of a session on the user's own book (the figure above) nor the peers'.
    if (runThisProgramShowing({firstUseOption, file}) != 0)
        throw std::runtime_error("the first use of someone else's book failed");
}

int firstUseOfThisProcess(const QStringList& arguments) {
    if (arguments.size() != 2)
        return 2;
    firstUseOfSomeoneElsesBook(arguments[1]);
    Report::figure("peak memory with someone else's book made ready", peakMemoryMB(), "MB");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == firstWriteOption)
        return firstWriteOfThisProcess(arguments);
    if (arguments.value(0) == firstUseOption)
        return firstUseOfThisProcess(arguments);
    return runBenchmarks(arguments, {100'000, 1'000'000}, benchmark);
}
