// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

class QString;

namespace engine {
class Database;
}

// Adds `entries` seeded entries (the same ones in every benchmark, with every field the
// generator gives) to the phone book through the shared builder: AddNew/Update, all of them
// in one transaction, a bulk load rather than a commit per entry.
void fillDirectory(engine::Database& db, int entries);
// The same into the phone book `file`, opened and closed as the program's import does (shared,
// not exclusively), so that the book is left as an import leaves it.
void loadAsTheImportDoes(const QString& file, int entries);

// The book opened once more as a user opens it after filling it: the full list shown, a pause,
// closed. What the engine keeps in the file for the next opening (the order of the entries and
// the letters each holds) is there then, as after any session of the program: `kept` says
// whether it is, `closeMs` how long the closing took with it.
struct FirstSession {
    bool kept = false;
    double closeMs = 0;
};
FirstSession firstSession(const QString& file);
