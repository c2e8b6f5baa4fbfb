// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Database;
}

// Adds `entries` seeded entries (the same ones in every benchmark, with every field the
// generator gives) to the phone book through the shared builder: AddNew/Update, all of them
// in one transaction, a bulk load rather than a commit per entry.
void fillDirectory(engine::Database& db, int entries);
