// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

// What the widget benchmarks share: a figure printed beside its target, the program's
// messages printed instead of shown, and a filled phone book made by the create step.

void reportFigure(const char* what, double value, const char* unit,
                  std::optional<double> limit = {});

int sayToConsole(const QString& text, int style);

// Made by the create step and filled with the seeded entries, unless an earlier run left it.
void ensureFilledPhoneBook(const QString& dir, const QString& name, int entries);
