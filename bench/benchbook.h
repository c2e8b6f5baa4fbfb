// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace engine {
class Recordset;
}

// What the benchmarks share: a figure printed beside its target, the program's messages
// printed instead of shown, the current entry read as a window shows it, and a filled phone
// book made by the create step.

void reportFigure(const char* what, double value, const char* unit,
                  std::optional<double> limit = {});

int sayToConsole(const QString& text, int style);

void readCurrent(const engine::Recordset& rows);

// `to` replaced by a copy of `from`; thrown when it cannot be.
void copyFile(const QString& from, const QString& to);

// Made by the create step and filled with the seeded entries, unless an earlier run left it;
// opened once and closed, as after the user's first session. A copy as it was straight after
// filling is kept beside it.
void ensureFilledPhoneBook(const QString& dir, const QString& name, int entries);
// A new copy of that book as it was straight after filling, fresh: nothing the engine keeps
// for the next opening is in it yet. Returns its name.
QString freshCopyOfFilledPhoneBook(const QString& dir, const QString& name);
