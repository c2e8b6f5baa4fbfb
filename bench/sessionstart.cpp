// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "sessionstart.h"

#include "benchbook.h"
#include "bookstates.h"
#include "measure.h"
#include "report.h"
#include "thisprogram.h"

#include "engine/database.h"
#include "engine/enginefailure.h"
#include "phonebook/format.h"
#include "phonebook/steps.h"

#include <QThread>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// Times how long a user waits at the start of a session, for a book in each of its states. For
// every run the book is first put into the state again, because opening or writing it would
// otherwise change what the next run meets. Opening and the first search are timed in this
// process. The first writes are timed by starting this program again with firstWriteOption, which
// leads to firstWriteOfThisProcess, and reading back the milliseconds it prints.
constexpr int pauseBeforeWritingMs = 1000; // a user's pause before the first edit

// How often each figure is taken: after another program's write each run rebuilds what that
// write left stale, seconds at a million entries, so fewer runs then, and none to warm up
// (the process is warm from the other states by then).
struct Runs {
    int repeats;
    int warmups;
};
Runs runsFor(BookState state) {
    return state == BookState::AfterOtherWrite ? Runs{3, 0} : Runs{5, 1};
}

// The browser's opening: the database, its search index brought into step (as the data
// control does on opening for writing) and the full list to its first entry.
struct OpenedBook {
    // Declared before the list so that it is destroyed after it: members go in reverse order, and
    // the recordset was opened from this database.
    std::unique_ptr<engine::Database> db;
    std::unique_ptr<engine::Recordset> list;
};

OpenedBook openAsTheBrowser(const QString& book) {
    OpenedBook opened;
    opened.db = engine::Database::OpenDatabase(book, false);
    // Comes before the list is opened, and so falls within the timed open step: a stale index is
    // paid for there and not by the first search.
    opened.db->updateSearchIndex({});
    opened.list = opened.db->OpenRecordset(phonebook::fullListSource);
    readCurrent(*opened.list);
    return opened;
}

void openStepAndFirstEntry(const QString& dir, BookState state, const BookStates& states,
                           const Report& report) {
    QString book;
    OpenedBook opened;
    // Kept out of the timed function, so that making the state is not counted as part of opening.
    // It leaves the name in book, which open then reads.
    const auto prepare = [&] { book = states.prepare(state); };
    const auto open = [&] {
        AppState appState;
        if (!phonebook::openPhoneBook(book, dir, appState, sayToConsole))
            throw std::runtime_error("the open step refused the phone book");
        // Move assignment replaces db before list, so close has to empty both between runs;
        // otherwise an old list would outlive its database.
        opened = openAsTheBrowser(book);
    };
    const auto close = [&] {
        opened.list.reset();
        opened.db.reset();
    };
    const Runs runs = runsFor(state);
    report.time("  open step and first entry, warm",
                timeRepeated(open, runs.repeats, runs.warmups, close, prepare), {}, 50.0);
    // Without a cold timing the report says so in a line of its own, so that the missing figure is
    // not taken for an oversight.
    if (const std::optional<Timing> cold =
            timeCold(states.sessionBook(), open, runs.repeats, close, prepare))
        report.time("  open step and first entry, cold", *cold, {}, 300.0);
    else
        Report::line(QStringLiteral("  open step and first entry, cold: not measured here"));
}

// The search for last name 'παπαδ', timed from the search on, as soon as the first entry shows.
void firstSearch(BookState state, const BookStates& states, const Report& report) {
    QString book;
    const Runs counted = runsFor(state);
    std::vector<double> runs;
    // The result of timeRepeated is dropped because it would include the opening; it serves only
    // to repeat and prepare, while the search's own times are collected in runs.
    timeRepeated(
        [&] {
            const OpenedBook opened = openAsTheBrowser(book);
            const auto query = opened.db->QueryDefs(phonebook::searchQueryName);
            runs.push_back(millisecondsOf([&] {
                query->SetParameter(phonebook::searchParameter::last, QStringLiteral("*παπαδ*"));
                query->SetParameter(phonebook::searchParameter::first, QStringLiteral("*"));
                query->SetParameter(phonebook::searchParameter::telephone, QStringLiteral("*"));
                readCurrent(*query->OpenRecordset());
            }));
        },
        counted.repeats, counted.warmups, {}, [&] { book = states.prepare(state); });
    // The function pushes a time for warm-ups as well, and these come first. With five repeats and
    // one warm-up, six times are collected and the first is erased; after another program's write
    // there are three and none is erased.
    runs.erase(runs.begin(), runs.begin() + counted.warmups);
    report.time("  first search (last name) straight after", summaryOf(std::move(runs)), 20.0);
}

void firstWrites(BookState state, const BookStates& states, const Report& report) {
    for (const char* kind : {"save", "insert", "delete"}) {
        std::vector<double> runs;
        for (int run = 0; run < runsFor(state).repeats; ++run) {
            // Each run needs the state made afresh, since the process before it has opened the
            // book and written to it.
            const QString book = states.prepare(state);
            bool printed = false;
            runs.push_back(
                runThisProgramReading({firstWriteOption, QString::fromLatin1(kind), book})
                    .trimmed()
                    .toDouble(&printed));
            // Text that is not a number, or no text at all, would convert to 0 and pass as a very
            // fast write, so it ends the benchmark instead.
            if (!printed)
                throw std::runtime_error("the first write's process gave no time");
        }
        const QByteArray what = QStringLiteral("  first %1 (own process, %2 s after opening)")
                                    .arg(QLatin1String(kind))
                                    .arg(pauseBeforeWritingMs / 1000.0)
                                    .toUtf8();
        report.time(what.constData(), summaryOf(std::move(runs)), {}, 20.0);
    }
}

} // namespace

void timeSessionStarts(const BookStates& states, const QString& dir, const Report& report) {
    for (const BookState state : bookStates) {
        std::printf("  a session's start, the book %s:\n", describe(state));
        openStepAndFirstEntry(dir, state, states, report);
        firstSearch(state, states, report);
        firstWrites(state, states, report);
    }
}

int firstWriteOfThisProcess(const QStringList& arguments) {
    // The option itself, the kind and the book; any other number of arguments gives exit code 2
    // before a book is touched.
    if (arguments.size() != 3)
        return 2;
    const QString& kind = arguments[1];
    const std::optional<engine::ErrorRecord> failure = engineFailure([&] {
        const OpenedBook opened = openAsTheBrowser(arguments[2]);
        engine::Recordset& list = *opened.list;
        // Stands between the opening and the timed write, so that neither the opening nor the
        // pause is in the figure.
        QThread::msleep(pauseBeforeWritingMs);
        const double ms = millisecondsOf([&] {
            // Save and delete act on the list's first entry, where opening left it. Any kind other
            // than save and insert deletes.
            if (kind == QLatin1String("save")) {
                list.Edit();
                list.SetValue(phonebook::field::firstName, QStringLiteral("Ειρήνη"));
                list.Update();
            } else if (kind == QLatin1String("insert")) {
                list.AddNew();
                list.SetValue(phonebook::field::lastName, QStringLiteral("Ζαχαρίου"));
                list.SetValue(phonebook::field::telephone, QStringLiteral("0002 0002"));
                list.Update();
            } else {
                list.Delete();
            }
        });
        // Printed without any words around it, as the parent converts the whole trimmed output to
        // a number. Errors go to stderr for the same reason.
        std::printf("%.3f\n", ms);
    });
    if (failure)
        std::fprintf(stderr, "engine error %d: %s\n", failure->Number,
                     qPrintable(failure->Description));
    return failure ? 1 : 0;
}
