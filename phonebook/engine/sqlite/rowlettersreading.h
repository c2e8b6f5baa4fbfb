// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "backgroundreading.h"
#include "rowletters.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Connection;

// The rows' letters (rowletters.h) being read in a thread (backgroundreading.h): from the
// file's stored copy (storedletters.h), in moments, or from every row.
struct RowLettersReading {
    struct Read {
        qint64 counter = -1; // the file's change counter they were read at
        std::vector<Letters> byRowid;
    };
    QString table;
    QStringList fields;
    std::atomic<bool> stored{false}; // once the thread has found the stored copy in step
    BackgroundReading<Read> letters;
};

// When a large table has been opened in an order whose map has letter fields: their letters
// are read in a thread meanwhile, so that the first short search finds them read.
void readRowLettersAhead(Connection& connection, const QString& table, const QStringList& fields);

// Inside a read transaction, with the connection's order map in step with the file: whether
// the map has the rows' letters, taking them from their reading ahead when they are in step
// with it (waited for when read from the stored copy), or reading them now for a small table.
// A large table's letters not yet read are started reading in a thread.
bool withRowLetters(Connection& connection);

// Before a write of the connection's own: letters read ahead are taken into its map when ready
// and in step with it; a reading not ended is stopped, since its read lock would hold the
// write's commit up.
void settleRowLettersReading(Connection& connection);
// The same as the connection closes, waiting for letters read from the rows when their stored
// copy is stale, so that they are kept for the next opening.
void finishRowLettersReading(Connection& connection);

} // namespace engine
