// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class BookStates;
class Report;

// The user's wait at the start of a session, as the program has it, for a book in each state:
// the open step and the first entry in one figure (warm, and with the file dropped from the
// page cache), the first search straight after, and the first save, insert and delete of a
// session, each timed in a process of its own without a warm-up.
void timeSessionStarts(const BookStates& states, const QString& dir, const Report& report);

// The first write of a process, run by timeSessionStarts: "--first-write KIND BOOK" opens the
// book as the browser does, pauses as a user would, makes the one write of KIND (save,
// insert, delete) and prints its milliseconds. Returns the exit code.
inline const QString firstWriteOption = QStringLiteral("--first-write");
int firstWriteOfThisProcess(const QStringList& arguments);
