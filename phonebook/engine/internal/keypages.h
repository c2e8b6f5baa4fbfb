// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace engine {

// A row's key in a dynaset, with the value it sorts by (for reading on from it).
struct OrderedKey {
    qint64 rowid = 0;
    QVariant order;
};

// The keys of a dynaset by position. Either all of them are given at once, or they are read
// a page at a time from the query's order as positions are reached, starting from the
// nearest page already read (or from either end): a set of a million rows shows its first
// and its last row after reading one page each. A long way to a position leaves a key every
// thousand positions behind, so a later read anywhere on that way starts near one. Keys added by
// the set itself follow the ones read from the order.
class KeyPages {
public:
    // Up to `limit` keys after (or, `backward`, before) `from` in the order, `skip` keys
    // left out first; from either end when `from` is null. Backward keys come last first.
    // Of the keys left out, every `every`th (the `every`th first) goes to `passed`.
    using Reader = std::function<std::vector<OrderedKey>(
        const OrderedKey* from, bool backward, qsizetype skip, qsizetype limit, qsizetype every,
        std::vector<OrderedKey>& passed)>;

    // The key at a position of the order found at once (from the order held in memory), for
    // a position far from every key read; nullopt when it cannot be told.
    using Locator = std::function<std::optional<OrderedKey>(qsizetype position)>;

    KeyPages() = default;
    explicit KeyPages(std::vector<qint64> keys); // all of them
    KeyPages(Reader reader, qsizetype ordered);  // `ordered` keys in the order, read as needed

    qsizetype size() const { return m_ordered + qsizetype(m_added.size()); }
    bool empty() const { return size() == 0; }
    // Reads the page that holds it when needed; nullopt when the order turns out to end
    // before `position` (rows deleted meanwhile), which makes the set that much shorter.
    std::optional<qint64> at(qsizetype position);
    // Asked before a long way through the order; forgotten once the set changes itself.
    void setLocator(Locator locator) { m_locate = std::move(locator); }
    void erase(qsizetype position); // a position that at() has read
    void append(qint64 rowid);

private:
    using Run = std::vector<OrderedKey>;
    static constexpr qsizetype pageSize = 64;
    static constexpr qsizetype anchorSpacing = 1024;

    void read(qsizetype position);
    static qsizetype fit(Run& run, const OrderedKey* meets, qsizetype gap, qsizetype limit);
    void shiftDown(qsizetype first, qsizetype by); // the runs from `first` on, and the end
    void store(qsizetype first, Run run);
    // Keys passed on the way from `first`, one position for each `anchorSpacing` on (back).
    void storePassed(qsizetype first, bool backward, std::vector<OrderedKey> passed);

    Reader m_reader;
    Locator m_locate;
    qsizetype m_ordered = 0;
    std::map<qsizetype, Run> m_runs; // runs of keys read, by their first position; none touch
    std::vector<qint64> m_added;
    std::vector<qint64> m_all; // every key of the order, when given at once
    bool m_complete = false;
};

} // namespace engine
