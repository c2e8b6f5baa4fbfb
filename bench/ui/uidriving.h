// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QTableView;
class QWidget;
class frmFind;
class frmList;

// The windows driven as the user drives them, offscreen, for the benchmarks that time them.

QAbstractButton* buttonOf(const QWidget* form, const char* name);

// Presses the browser's Search button, types `last` into the dialog and confirms it; returns
// the milliseconds from the dialog's Ok to the found entries shown in results mode.
double searchThroughTheBrowser(frmFind& browser, const QString& last);

// The last name the browser shows.
QString lastNameShown(const frmFind& browser);

QTableView* grid(const frmList& list);
QString countShown(const frmList& list);
// Runs what is queued and paints the visible rows, as the next frame would.
void paintNow(const frmList& list);

struct Keystroke {
    double firstScreen = 0; // the first matches painted
    double counted = 0;     // and their exact count beside them
};

// One key typed into the list's filter box, to the first matches painted and then their count.
Keystroke keystroke(frmList& list, const QString& text);

// A benchmark of the windows: offscreen, with settings of its own that go nowhere and the
// program's messages printed; `benchmark` runs for each size as runBenchmarks runs it.
int runWindowBenchmarks(int argc, char** argv, const QList<int>& defaultSizes,
                        const std::function<void(const QString& directory, int entries)>& benchmark);
