// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "rowlettersreading.h"

#include "connection.h"
#include "ordermap.h"
#include "storedletters.h"

namespace engine {

namespace {

// The letters read ahead for the map, once read (waited for when from the stored copy); nullopt
// while they are still read from the rows, and when they could not be read. `stillReading`
// tells the first.
std::optional<RowLettersReading::Read> takeReading(Connection& connection, const OrderMap& map,
                                                   bool wait, bool& stillReading) {
    std::shared_ptr<RowLettersReading>& reading = connection.derived().rowLettersReading();
    stillReading = false;
    if (!reading)
        return std::nullopt;
    const bool ended = reading->letters.ended();
    if (reading->table != map.table() || reading->fields != map.letterFields()) {
        if (ended)
            reading.reset(); // of another order, wanted no more
        return std::nullopt;
    }
    if (!ended && !(reading->stored && wait)) {
        stillReading = true;
        return std::nullopt;
    }
    // Searched without them after a failure: a scan tells the user of it.
    std::optional<RowLettersReading::Read> read = reading->letters.take();
    reading.reset();
    return read;
}

bool takeInto(OrderMap& map, std::optional<RowLettersReading::Read> read) {
    if (!read || read->counter != map.counter())
        return false;
    map.setLetters(std::move(read->byRowid));
    return true;
}

} // namespace

void readRowLettersAhead(Connection& connection, const QString& table, const QStringList& fields) {
    std::shared_ptr<RowLettersReading>& reading = connection.derived().rowLettersReading();
    if (reading || fields.isEmpty() || connection.inWriteAheadMode() ||
        connection.inExclusiveMode())
        return;
    auto ahead = std::make_shared<RowLettersReading>();
    std::shared_ptr<Connection> reader;
    try {
        reader = connection.openReader();
    } catch (const EngineError&) {
        return; // searches scan instead
    }
    ahead->table = table;
    ahead->fields = fields;
    ahead->letters.start(std::move(reader), [ahead = ahead.get()](Connection& reader,
                                                                  const std::atomic<bool>& stop) {
        std::optional<RowLettersReading::Read> read;
        reader.atomically([&] {
            std::optional<std::vector<Letters>> letters;
            if (storedLettersInStep(reader, ahead->table, ahead->fields)) {
                ahead->stored = true;
                letters = readStoredLetters(reader, ahead->table, ahead->fields, &stop);
            }
            // Stale by now, or damaged: read from the rows instead.
            if (!letters && !stop.load())
                letters = readRowLetters(reader, ahead->table, ahead->fields, &stop);
            if (letters)
                read = RowLettersReading::Read{reader.fileChangeCounter(), std::move(*letters)};
        });
        return read;
    });
    reading = std::move(ahead);
}

bool withRowLetters(Connection& connection) {
    const std::shared_ptr<OrderMap>& held = connection.derived().orderMap();
    if (!held || held->letterFields().isEmpty())
        return false;
    if (held->hasLetters())
        return true;
    bool stillReading = false;
    if (takeInto(*held, takeReading(connection, *held, true, stillReading)))
        return true;
    if (stillReading)
        return false;
    if (held->size() < size_t(orderMapAheadRows)) { // a few milliseconds
        std::optional<std::vector<Letters>> letters;
        try {
            letters = readRowLetters(connection, held->table(), held->letterFields());
        } catch (const std::bad_alloc&) {
            return false; // a value too large to fold: the scan reports it
        }
        if (letters)
            held->setLetters(std::move(*letters));
        return letters.has_value();
    }
    readRowLettersAhead(connection, held->table(), held->letterFields());
    return false;
}

void settleRowLettersReading(Connection& connection) {
    const std::shared_ptr<OrderMap>& held = connection.derived().orderMap();
    bool stillReading = false;
    if (held && !held->hasLetters())
        takeInto(*held, takeReading(connection, *held, false, stillReading));
    connection.derived().rowLettersReading().reset();
}

void finishRowLettersReading(Connection& connection) {
    const std::shared_ptr<OrderMap>& held = connection.derived().orderMap();
    const std::shared_ptr<RowLettersReading>& reading = connection.derived().rowLettersReading();
    if (held && !held->hasLetters() && reading &&
        !storedLettersInStep(connection, reading->table, reading->fields))
        reading->letters.wait();
    settleRowLettersReading(connection);
}

} // namespace engine
