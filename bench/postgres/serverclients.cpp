// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "serverclients.h"

#include "benchbook.h"
#include "measure.h"

#include "engine/database.h"
#include "engine/errors.h"
#include "phonebook/format.h"
#include "phonebook/searchquery.h"

#include <QDeadlineTimer>
#include <random>
#include <thread>

namespace {

// The entries every user saves, at the start of the full list; the count is kept in Info.
constexpr int sharedEntries = 40;

// Sets several users on one phone book at once and checks that the book holds what their saves
// were told. The counts of the shared entries are read first, then each thread searches, moves and
// saves through its own connection until a common deadline, noting its times and accepted saves in
// its own Client. Once all threads have joined, their results are added up and the counts read
// again. The gap between expected and stored counts gives the lost and unreported saves.
const QStringList searched{"παπ", "son", "ουλ", "γεω", "ann", "μαρ", "κων", "ele", "δημ", "ber"};

long long countIn(const engine::Recordset& rows) {
    return rows.Value(phonebook::field::info).toLongLong(); // Null: none yet
}

// Opens a connection of its own, so it reads what the server holds and nothing a client still has
// pending. The book needs at least sharedEntries entries, since each of those positions is
// visited.
std::vector<long long> sharedCounts(const QString& book) {
    const auto db = engine::Database::OpenDatabase(book, false);
    const auto rows = db->OpenRecordset(phonebook::fullListSource);
    std::vector<long long> counts;
    for (int position = 0; position < sharedEntries; ++position) {
        rows->moveTo(position);
        counts.push_back(countIn(*rows));
    }
    return counts;
}

struct Client {
    ClientsRun run;
    std::vector<long long> savedAt = std::vector<long long>(sharedEntries, 0);
};

void useTheBook(const QString& book, int seed, const QDeadlineTimer& end, Client& client) {
    std::mt19937 random(seed);
    const auto db = engine::Database::OpenDatabase(book, false);
    const auto list = db->OpenRecordset(phonebook::fullListSource);
    const int entries = list->RecordCount();
    // The deadline is looked at between turns only, so a turn begun just before it still runs to
    // its end.
    for (int turn = 0; !end.hasExpired(); ++turn) {
        try {
            client.run.searches.push_back(millisecondsOf([&] {
                const auto found =
                    phonebook::openSearchResult(*db, {searched[turn % searched.size()], {}, {}});
                if (found->RecordCount() > 0)
                    readCurrent(*found);
            }));
            if (turn % 10 == 0)
                client.run.jumps.push_back(millisecondsOf([&] {
                    list->moveTo(int(random() % unsigned(entries)));
                    readCurrent(*list);
                }));
            else
                client.run.moves.push_back(millisecondsOf([&] {
                    // Even turns step back and odd ones forward, but at the first entry an even
                    // turn steps forward too. With 100 entries, turn 4 at position 0 goes to 1,
                    // and turn 5 at position 99 stays where it is.
                    if (turn % 2 == 0 && list->absolutePosition() > 0)
                        list->MovePrevious();
                    else if (list->absolutePosition() + 1 < entries)
                        list->MoveNext();
                    readCurrent(*list);
                }));
            // The save alone is timed: Update, from the user's Ok to the server's answer.
            const int position = int(random() % sharedEntries);
            // This also sets where the next turn's move starts: somewhere in the first forty
            // entries, however far the last jump went.
            list->moveTo(position);
            const long long count = countIn(*list);
            list->Edit();
            list->SetValue(phonebook::field::info, QString::number(count + 1));
            int refused = 0;
            client.run.saves.push_back(millisecondsOf([&] {
                // Caught inside the timed call so that a refused save still gives a time, and so
                // that its error number can be sorted below instead of ending the turn in the
                // outer catch.
                try {
                    list->Update();
                } catch (const engine::EngineError& e) {
                    refused = e.record().Number;
                }
            }));
            // Gives up the refused edit, so that the next turn does not move the list with it
            // still pending.
            if (refused != 0)
                list->CancelUpdate();
            if (refused == engine::Err::RecordChanged)
                ++client.run.conflicts;
            else if (refused != 0)
                ++client.run.failures;
            else {
                ++client.run.saved;
                ++client.savedAt[size_t(position)];
            }
        } catch (const engine::EngineError&) {
            ++client.run.failures;
        }
    }
}

void append(std::vector<double>& to, const std::vector<double>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

ClientsRun runClients(const QString& book, int clients, int seconds) {
    const std::vector<long long> before = sharedCounts(book);
    std::vector<Client> each(static_cast<size_t>(clients));
    // Started before the threads are, so the time each client takes to open the book comes out of
    // its seconds.
    const QDeadlineTimer end(seconds * 1000LL);
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            try {
                // Each thread writes only its own element of a vector that no longer grows, so no
                // lock is needed; the elements are read after the join. The seeds 1000, 1001 and
                // so on give each client a different sequence that is the same in every run.
                useTheBook(book, 1000 + i, end, each[size_t(i)]);
            } catch (const engine::EngineError&) {
                ++each[size_t(i)].run.failures; // could not even open the book
            }
        });
    for (std::thread& thread : threads)
        thread.join();

    ClientsRun all;
    std::vector<long long> expected = before;
    for (const Client& client : each) {
        append(all.searches, client.run.searches);
        append(all.moves, client.run.moves);
        append(all.jumps, client.run.jumps);
        append(all.saves, client.run.saves);
        all.conflicts += client.run.conflicts;
        all.failures += client.run.failures;
        all.saved += client.run.saved;
        for (int i = 0; i < sharedEntries; ++i)
            expected[size_t(i)] += client.savedAt[size_t(i)];
    }
    const std::vector<long long> after = sharedCounts(book);
    for (int i = 0; i < sharedEntries; ++i) {
        // If an entry began at 5 and three saves were reported done, 8 is expected: finding 7 adds
        // one to lost, finding 9 adds one to unreported. The two are summed entry by entry, so a
        // loss in one cannot hide a surplus in another.
        all.lost += std::max(0LL, expected[size_t(i)] - after[size_t(i)]);
        all.unreported += std::max(0LL, after[size_t(i)] - expected[size_t(i)]);
    }
    return all;
}
