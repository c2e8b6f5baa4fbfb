// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Times the list of entries as the user meets it, offscreen: the first screen after opening,
// a keystroke in the filter to its first screen of matches and its count, scrolling to
// positions anywhere in the list, the peak memory with the list and the browser open, and the
// phone book (or the filtered entries) to PDF.
//
// Usage: bench_entrylist [--fresh] [directory] [entries...]   (default: a temporary
//        directory; 100000 1000000 entries, each in a process of its own). A phone book left
//        in the directory by an earlier run is used again, as its first session left it, or
//        with --fresh as it was straight after filling, before anything was kept for the next
//        opening.

#include "benchbook.h"
#include "measure.h"
#include "uidriving.h"

#include "entrylist/entrymodel.h"
#include "entrylist/frmList.h"
#include "entrylist/listprinting.h"
#include "phonebook/entryfilter.h"
#include "records/frmFind.h"
#include "state/appstate.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

// The memory this process holds of its own right now (not the pages of the memory-mapped
// book, which the peak counts), in MB; negative where the platform does not say.
double ownMemoryMB() {
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("RssAnon:"))
                return line.mid(8).trimmed().split(' ').first().toDouble() / 1024;
#endif
    return -1;
}

void benchmark(const QString& dir, int entries) {
    std::printf("\n%d entries\n", entries);
    const bool atMillion = entries == 1'000'000;
    const auto target = [&](double ms) { return atMillion ? std::optional(ms) : std::nullopt; };
    const QString filled = QStringLiteral("list-%1.zdx").arg(entries);
    ensureFilledPhoneBook(dir, filled, entries);
    resetPeakMemory(); // the list's peak, not the filling's
    const bool fresh = QCoreApplication::arguments().contains(QStringLiteral("--fresh"));
    const QString name = fresh ? freshCopyOfFilledPhoneBook(dir, filled) : filled;
    std::printf("  the book %s\n",
                fresh ? "fresh, straight after filling" : "stored, as its first session closed it");

    auto list = std::make_unique<frmList>();
    list->resize(900, 700);
    reportFigure("open the list to its first screen", millisecondsOf([&] {
                     list->load(dir, name);
                     list->show();
                     paintNow(*list);
                 }),
                 "ms", target(50));
    std::printf("  shown: %s\n", qPrintable(countShown(*list)));

    // "Παπ", then a second word: part of a telephone number.
    for (const QString& typed : {QStringLiteral("Π"), QStringLiteral("α"), QStringLiteral("π"),
                                 QStringLiteral(" "), QStringLiteral("6"), QStringLiteral("9")}) {
        const Keystroke times = keystroke(*list, typed);
        std::printf("  filter \"%s\": %s\n",
                    qPrintable(list->findChild<QLineEdit*>(QStringLiteral("txtFilter"))->text()),
                    qPrintable(countShown(*list)));
        reportFigure("    keystroke to the first screen of matches", times.firstScreen, "ms",
                     target(16));
        reportFigure("    keystroke to their exact count", times.counted, "ms", target(50));
    }
    list->findChild<QLineEdit*>(QStringLiteral("txtFilter"))->clear();
    paintNow(*list);

    QScrollBar* bar = grid(*list)->verticalScrollBar();
    const auto scrollTo = [&](double share) {
        const int position = int(bar->maximum() * share);
        reportFigure(qPrintable(QStringLiteral("scroll to %1% of the list").arg(share * 100)),
                     millisecondsOf([&] {
                         bar->setValue(position);
                         paintNow(*list);
                     }),
                     "ms", target(16));
    };
    std::printf("  at once, before the list has read ahead:\n");
    scrollTo(0.4);
    // The list reads ahead between the user's events; a second is more than it takes.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("  a second after the filter was cleared:\n");
    for (const double share : {0.5, 0.99, 0.25, 0.75})
        scrollTo(share);

    appState().CurrentPath = dir;
    appState().CurrentFile = name;
    {
        frmFind browser;
        browser.startAt(list->currentBookmark());
        browser.show();
        reportFigure("peak memory, the list and the browser open", peakMemoryMB(), "MB",
                     target(200));
        reportFigure("    of which not the mapped book (now)", ownMemoryMB(), "MB");
    }

    if (entries <= 100'000) {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("list.pdf"));
        const double ms = millisecondsOf(
            [&] { ListPrinting(list.get(), *list->model().entries(), name).exportPdf(pdf); });
        reportFigure("the phone book to PDF", ms, "ms",
                     entries == 100'000 ? std::optional(10'000.0) : std::nullopt);
        std::printf("  PDF: %.1f MB\n", QFileInfo(pdf).size() / 1e6);
    }
}

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, {100'000, 1'000'000}, benchmark);
}
