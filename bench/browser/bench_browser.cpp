// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Times the record browser as the user meets it, offscreen: opening it on a phone book to its
// first entry, moving to the next and the last entry, and a search through its Search button
// and dialog, at growing sizes, with the peak memory of the process.
//
// Usage: bench_browser [directory] [entries...]   (default: a temporary directory;
//        100000 1000000 entries). A phone book left in the directory by an earlier run is
//        used again.

#include "benchbook.h"
#include "measure.h"
#include "uidriving.h"

#include "controls/datacontrol.h"
#include "engine/database.h"
#include "phonebook/searchquery.h"
#include "records/frmFind.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QAbstractButton>
#include <cstdio>
#include <optional>

namespace {

void benchmark(const QString& dir, int entries) {
    std::printf("\n%d entries\n", entries);
    const bool atTarget = entries == 100'000;
    const QString name = QStringLiteral("browser-%1.zdx").arg(entries);
    ensureFilledPhoneBook(dir, name, entries);
    appState().CurrentPath = dir;
    appState().CurrentFile = name;

    std::unique_ptr<frmFind> browser;
    reportFigure("open the browser to its first entry", millisecondsOf([&] {
                     browser = std::make_unique<frmFind>();
                     browser->show();
                 }),
                 "ms", atTarget ? std::optional(100.0) : std::nullopt);
    std::printf("  first entry: %s\n", qPrintable(lastNameShown(*browser)));
    reportFigure("move to the next entry",
                 millisecondsOf([&] { buttonOf(&browser->Data1(), "cmdNext")->click(); }), "ms",
                 atTarget ? std::optional(10.0) : std::nullopt);
    reportFigure("move to the last entry",
                 millisecondsOf([&] { buttonOf(&browser->Data1(), "cmdLast")->click(); }), "ms",
                 atTarget ? std::optional(10.0) : std::nullopt);
    for (const QString& last : {QStringLiteral("son"), QStringLiteral("Παπαδ")}) {
        const double ms = searchThroughTheBrowser(*browser, last);
        std::printf("  search \"%s\": %d found\n", qPrintable(last),
                    browser->Data1().Recordset()->RecordCount());
        reportFigure("    from the dialog's Ok to results mode", ms, "ms",
                     atTarget ? std::optional(50.0) : std::nullopt);
        reportFigure("    the stored query alone, to its count", millisecondsOf([&] {
                         phonebook::openSearchResult(*browser->Data1().Database(), {last, {}, {}})
                             ->RecordCount();
                     }),
                     "ms");
        reportFigure("    back to the full list (results-mode Ok)",
                     millisecondsOf([&] { buttonOf(browser.get(), "Command6")->click(); }), "ms");
    }
    reportFigure("close the browser", millisecondsOf([&] { browser.reset(); }), "ms");
    reportFigure("peak memory so far", peakMemoryMB(), "MB",
                 entries == 1'000'000 ? std::optional(200.0) : std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, {100'000, 1'000'000}, benchmark);
}
