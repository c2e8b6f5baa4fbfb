// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Times a phone book on a local PostgreSQL server beside the same book in a file: the copy of
// the file onto the server, the browser to its first entry, searches, a keystroke in the list,
// a save; then twenty users at once on the server (one on the file, which serves one), each
// searching, moving and saving in turn, with the median and 99th percentile of each and the
// saves lost.
//
// Usage: bench_server [--uri=URI] [--clients-seconds=N] [--clients=N] [directory] [entries...]
//        (default: a server of its own, 60 s, 20 clients, a temporary directory; 10000 100000
//        1000000 entries, each in a process of its own). A file left in the directory by an
//        earlier run is used again; the books on the server are made anew by each run.

#include "benchbook.h"
#include "benchserver.h"
#include "measure.h"
#include "serverclients.h"
#include "timing.h"
#include "uidriving.h"

#include "engine/database.h"
#include "entrylist/frmList.h"
#include "interop/bookcopy.h"
#include "phonebook/format.h"
#include "phonebook/searchquery.h"
#include "records/frmFind.h"
#include "state/appstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

QString option(const QString& name, const QString& fallback) {
    const QString prefix = QStringLiteral("--%1=").arg(name);
    for (const QString& argument : QCoreApplication::arguments())
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    return fallback;
}

// Padded by characters, not bytes, so that Greek lines up.
QByteArray padded(const char* what) {
    return QString::fromUtf8(what).leftJustified(44).toUtf8();
}

const char* verdict(double value, double target, bool atMost) {
    return (atMost ? value <= target : value >= target) ? "met" : "OVER TARGET";
}

// The median beside the fastest, for the file and the server, and each against the target.
void reportBeside(const char* what, const Timing& file, const Timing& server,
                  std::optional<double> target) {
    std::printf("  %s file %8.2f (%7.2f)  server %8.2f (%7.2f) ms", padded(what).constData(),
                file.medianMs, file.minMs, server.medianMs, server.minMs);
    if (target)
        std::printf("   (target %g ms: file %s, server %s)", *target,
                    verdict(file.medianMs, *target, true), verdict(server.medianMs, *target, true));
    std::printf("\n");
}

struct Book {
    QString name;
    const char* where;
};

void reportRates(const char* what, double file, double server, double target) {
    std::printf("  %s file %8.0f  server %8.0f entries a second   (target %g: file %s, "
                "server %s)\n",
                padded(what).constData(), file, server, target, verdict(file, target, false),
                verdict(server, target, false));
}

// Entries a second of the copy command's own path (interop::BookCopy), the median of 3 runs;
// the last copy stays.
double copyRate(const QString& source, const std::function<QString()>& newTarget, int entries) {
    std::vector<double> rates;
    for (int run = 0; run < 3; ++run) {
        const QString target = newTarget();
        interop::Summary summary(interop::Summary::Kind::Copy);
        const double ms = millisecondsOf([&] { summary = interop::BookCopy::run(source, target); });
        if (!summary.succeeded())
            throw std::runtime_error(qPrintable(summary.text()));
        rates.push_back(entries / (ms / 1000));
    }
    std::sort(rates.begin(), rates.end());
    return rates[1];
}

Timing browserToFirstEntry(const QString& book) {
    std::unique_ptr<frmFind> browser;
    appState().CurrentFile = book;
    return timeRepeated(
        [&] {
            browser = std::make_unique<frmFind>();
            browser->show();
            if (lastNameShown(*browser).isEmpty())
                throw std::runtime_error("the browser showed no entry");
        },
        7, 1, [&] { browser.reset(); });
}

// The search as the dialog runs it: the stored query to its count and first entry.
Timing search(engine::Database& db, const QString& last) {
    return timeRepeated([&] {
        const auto found = phonebook::openSearchResult(db, {last, {}, {}});
        if (found->RecordCount() > 0)
            readCurrent(*found);
    });
}

// The list opened, then "Παπ" typed a key at a time: the last key to the exact count, the
// slowest of the three.
std::pair<Timing, Keystroke> listKeystrokes(const QString& dir, const QString& book) {
    auto list = std::make_unique<frmList>();
    list->resize(900, 700);
    const Timing opened = timeRepeated(
        [&] {
            list->load(dir, book);
            list->show();
            paintNow(*list);
        },
        1, 0);
    Keystroke slowest;
    for (const QString& typed : {QStringLiteral("Π"), QStringLiteral("α"), QStringLiteral("π")}) {
        const Keystroke times = keystroke(*list, typed);
        slowest.firstScreen = std::max(slowest.firstScreen, times.firstScreen);
        slowest.counted = std::max(slowest.counted, times.counted);
    }
    std::printf("  the list, \"%s\" typed: %s\n",
                qPrintable(list->findChild<QLineEdit*>(QStringLiteral("txtFilter"))->text()),
                qPrintable(countShown(*list)));
    return {opened, slowest};
}

// One entry's Info changed and saved, each run another entry half-way down the list.
Timing save(engine::Database& db) {
    const auto rows = db.OpenRecordset(phonebook::fullListSource);
    int run = 0;
    return timeRepeated([&] { rows->Update(); }, 7, 1, {},
                        [&] {
                            rows->moveTo(rows->RecordCount() / 2 + run);
                            rows->Edit();
                            rows->SetValue(phonebook::field::info,
                                           QStringLiteral("saved %1").arg(++run));
                        });
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = size_t(std::max(0.0, share * double(values.size()) - 1e-9));
    return values[std::min(at, values.size() - 1)];
}

void reportClients(const char* what, const ClientsRun& run, int seconds) {
    std::printf("  %s: %zu searches, %zu moves, %zu jumps, %zu saves in %d s; %lld saved, %d "
                "refused as changed by another user, %d failed\n",
                what, run.searches.size(), run.moves.size(), run.jumps.size(), run.saves.size(),
                seconds, run.saved, run.conflicts, run.failures);
    for (const auto& [name, values, target] :
         {std::tuple{"search", &run.searches, 50.0}, std::tuple{"move", &run.moves, 50.0},
          std::tuple{"jump", &run.jumps, 50.0}, std::tuple{"save", &run.saves, 20.0}})
        std::printf("    %-8s median %8.2f ms, 99th percentile %8.2f ms   (target %g ms: %s)\n",
                    name, percentile(*values, 0.5), percentile(*values, 0.99), target,
                    verdict(percentile(*values, 0.5), target, true));
    std::printf("    saves lost %lld (target 0: %s); refused but held %lld\n", run.lost,
                run.lost == 0 ? "met" : "OVER TARGET", run.unreported);
}

void benchmark(const QString& dir, int entries) {
    std::printf("\n%d entries\n", entries);
    const int seconds = option(QStringLiteral("clients-seconds"), QStringLiteral("60")).toInt();
    const int clients = option(QStringLiteral("clients"), QStringLiteral("20")).toInt();
    const QString fileName = QStringLiteral("server-%1.zdx").arg(entries);
    ensureFilledPhoneBook(dir, fileName, entries);
    const QString file = QDir(dir).filePath(fileName);
    const BenchServer server(option(QStringLiteral("uri"), {}));
    std::printf("  the server: %s\n", qPrintable(server.description()));

    const QString copied = QDir(dir).filePath(QStringLiteral("copy-%1.zdx").arg(entries));
    const double fileRate = copyRate(
        file,
        [&] {
            QFile::remove(copied);
            return copied;
        },
        entries);
    QFile::remove(copied);
    QString book;
    const double serverRate = copyRate(
        file, [&] { return book = server.book(QStringLiteral("bench_%1").arg(entries)); }, entries);
    reportRates("copy the file (the copy command's path)", fileRate, serverRate, 50'000);

    appState().CurrentPath = dir;
    const Timing firstFile = browserToFirstEntry(fileName);
    const Timing firstServer = browserToFirstEntry(book);
    reportBeside("the browser to its first entry", firstFile, firstServer, 50);

    {
        const auto fileDb = engine::Database::OpenDatabase(file, false);
        const auto serverDb = engine::Database::OpenDatabase(book, false);
        for (const auto& [last, target] :
             {std::pair{"παπαδ", 50.0}, std::pair{"son", 50.0}, std::pair{"ουλ", 50.0},
              std::pair{"π", 200.0}, std::pair{"", 200.0}}) {
            const QString criterion = QString::fromUtf8(last);
            const auto found = phonebook::openSearchResult(*serverDb, {criterion, {}, {}});
            const int count = found->RecordCount();
            if (count != phonebook::openSearchResult(*fileDb, {criterion, {}, {}})->RecordCount())
                std::printf("  COUNTS DIFFER for '%s'\n", last);
            const QString what =
                criterion.isEmpty()
                    ? QStringLiteral("search, empty criteria (%1 found)").arg(count)
                    : QStringLiteral("search '%1' (%2 found)").arg(criterion).arg(count);
            reportBeside(qPrintable(what), search(*fileDb, criterion), search(*serverDb, criterion),
                         target);
        }
        reportBeside("a save (Update of one entry)", save(*fileDb), save(*serverDb), 20);
    }

    const auto [fileOpened, fileKeys] = listKeystrokes(dir, fileName);
    const auto [serverOpened, serverKeys] = listKeystrokes(dir, book);
    reportBeside("the list to its first screen", fileOpened, serverOpened, 50);
    reportBeside("a keystroke in the list, to its first screen",
                 {fileKeys.firstScreen, fileKeys.firstScreen, 1},
                 {serverKeys.firstScreen, serverKeys.firstScreen, 1}, std::nullopt);
    reportBeside("a keystroke in the list, to the exact count",
                 {fileKeys.counted, fileKeys.counted, 1},
                 {serverKeys.counted, serverKeys.counted, 1}, 50);

    std::printf("  users at once, each searching, moving and saving in turn:\n");
    reportClients(qPrintable(QStringLiteral("%1 on the server").arg(clients)),
                  runClients(book, clients, seconds), seconds);
    reportClients("one on the file", runClients(file, 1, seconds), seconds);
}

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, {10'000, 100'000, 1'000'000}, benchmark);
}
