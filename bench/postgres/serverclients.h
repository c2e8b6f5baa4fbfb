// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

// What users of one phone book at once met: the milliseconds of each of their searches, moves
// and saves; the saves refused because another user had saved the entry since it was read,
// those refused otherwise, and the saves reported done that the entries do not hold.
struct ClientsRun {
    std::vector<double> searches;
    std::vector<double> moves; // the browser's next and previous
    std::vector<double> jumps; // to a place anywhere, as the list's scroll bar goes
    std::vector<double> saves;
    int conflicts = 0;
    int failures = 0;
    long long saved = 0;
    long long lost = 0;
    long long unreported = 0; // held by the entries but reported refused
};

// `clients` users of `book`, each on a thread and a connection of its own, for `seconds`: each
// in turn searches for a part of a name, moves to the next or previous entry of the full list
// (every tenth turn to a place anywhere in it instead), and saves a count one higher in one of
// a few entries that all of them save (so that they meet).
ClientsRun runClients(const QString& book, int clients, int seconds);
