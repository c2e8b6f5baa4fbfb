// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "keypages.h"

#include <algorithm>

namespace engine {

// Finds the row key at a position of an ordered set, reading keys in pages as they are asked for.
// What has been read is kept in m_runs as stretches of neighbouring keys, each filed under the
// position of its first key; a set built from a full list uses m_all instead, and rows appended
// later follow the ordered ones in m_added. at() looks in the runs, has read() fill part of the
// gap around a position not found, and looks again. The count of ordered rows can prove too high
// during a read, which then lowers m_ordered and moves later runs down.
KeyPages::KeyPages(std::vector<qint64> keys)
    : m_ordered(qsizetype(keys.size())), m_all(std::move(keys)), m_complete(true) {}

KeyPages::KeyPages(Reader reader, qsizetype ordered)
    : m_reader(std::move(reader)), m_ordered(ordered) {}

std::optional<qint64> KeyPages::at(qsizetype position) {
    const auto find = [&]() -> const OrderedKey* {
        // The one run that can hold the position is the last to start at or before it. With runs
        // at 0 and 40, position 25 is looked for in the run at 0, and is there if that run has
        // more than 25 keys.
        const auto run = m_runs.upper_bound(position);
        if (run == m_runs.begin())
            return nullptr;
        const auto& [first, keys] = *std::prev(run);
        return position < first + qsizetype(keys.size()) ? &keys[size_t(position - first)]
                                                         : nullptr;
    };
    if (position < 0 || position >= size())
        return std::nullopt;
    if (m_complete && position < m_ordered)
        return m_all[size_t(position)];
    if (position < m_ordered && !find())
        read(position);
    // read() may have lowered m_ordered, so the bound is tested again, and the position may now
    // fall among the added rows.
    if (position >= size())
        return std::nullopt;
    if (position >= m_ordered)
        return m_added[size_t(position - m_ordered)];
    const OrderedKey* key = find();
    return key ? std::optional<qint64>(key->rowid) : std::nullopt;
}

// Reads the page around `position` from the nearer of the runs (or ends) beside it. A page
// read right up to the run after it finds out when rows between them were deleted meanwhile:
// the run it meets then moves down, and the set is that much shorter.
void KeyPages::read(qsizetype position) {
    const auto next = m_runs.upper_bound(position);
    const auto previous = next == m_runs.begin() ? m_runs.end() : std::prev(next);
    const qsizetype gapStart =
        previous == m_runs.end() ? 0 : previous->first + qsizetype(previous->second.size());
    const qsizetype gapEnd = next == m_runs.end() ? m_ordered : next->first;
    // A position more than pageSize rows from both ends of the gap is asked for directly, and its
    // single key becomes a run that later pages can start from. Without an answer, the page is
    // reached by skipping rows from the nearer end.
    if (m_locate && std::min(position - gapStart, gapEnd - 1 - position) > pageSize)
        if (std::optional<OrderedKey> key = m_locate(position)) {
            store(position, {std::move(*key)});
            return;
        }
    if (gapEnd - position <= position - gapStart) {
        const OrderedKey* from = next == m_runs.end() ? nullptr : &next->second.front();
        const OrderedKey* meets = previous == m_runs.end() ? nullptr : &previous->second.back();
        // The page ends at the start of the gap at the latest, so it covers no position of the run
        // before it.
        const qsizetype limit = std::min(pageSize, position - gapStart + 1);
        std::vector<OrderedKey> passed;
        Run run = m_reader(from, true, gapEnd - 1 - position, limit, anchorSpacing, passed);
        // This must come before the reversal: fit() drops the met key and all read after it, which
        // is right only in the order of reading.
        const qsizetype missing = fit(run, meets, position - gapStart + 1, limit);
        std::reverse(run.begin(), run.end());
        if (qsizetype(run.size()) < limit && !meets) {
            // Back to the start, the order is shorter than counted: what was read is its start.
            shiftDown(gapEnd, position + 1 - qsizetype(run.size()));
            store(0, std::move(run));
            return;
        }
        storePassed(gapEnd - 1, true, std::move(passed));
        shiftDown(gapEnd, missing);
        // With a gap from 100 to 109, position 106 and 7 keys asked for, meeting the earlier run's
        // last key as the sixth leaves 5 keys and 2 missing, so the page starts at 106 - 2 - 5 + 1
        // = 100.
        const qsizetype first = position - missing - qsizetype(run.size()) + 1;
        store(first, std::move(run));
        return;
    }
    const OrderedKey* from = previous == m_runs.end() ? nullptr : &previous->second.back();
    const OrderedKey* meets = next == m_runs.end() ? nullptr : &next->second.front();
    const qsizetype limit = std::min(pageSize, gapEnd - position);
    std::vector<OrderedKey> passed;
    Run run = m_reader(from, false, position - gapStart, limit, anchorSpacing, passed);
    // These anchors lie before `position`, counted from the gap's start, so moving the runs from
    // gapEnd on does not affect them.
    storePassed(gapStart, false, std::move(passed));
    const qsizetype missing = fit(run, meets, gapEnd - position, limit);
    if (qsizetype(run.size()) < limit && !meets)
        m_ordered = position + qsizetype(run.size()); // the order ends sooner than counted
    shiftDown(gapEnd, missing);
    store(position, std::move(run));
}

// Cuts a page read towards a run at the run's key, when it holds it: the keys before it were
// all there was. Returns how many keys the gap lacks.
qsizetype KeyPages::fit(Run& run, const OrderedKey* meets, qsizetype gap, qsizetype limit) {
    if (!meets || limit != gap)
        return 0;
    const auto met = std::find_if(run.begin(), run.end(),
                                  [&](const OrderedKey& key) { return key.rowid == meets->rowid; });
    if (met == run.end())
        return 0;
    run.erase(met, run.end());
    return gap - qsizetype(run.size());
}

void KeyPages::shiftDown(qsizetype first, qsizetype by) {
    if (by <= 0)
        return;
    // The position is the map's key and cannot be changed in place, so the runs are taken out and
    // put back under their new positions.
    std::map<qsizetype, Run> moved;
    for (auto it = m_runs.lower_bound(first); it != m_runs.end();) {
        moved.emplace(it->first - by, std::move(it->second));
        it = m_runs.erase(it);
    }
    m_runs.merge(moved);
    m_ordered -= by;
}

void KeyPages::store(qsizetype first, Run run) {
    if (run.empty())
        return;
    // The new run must not overlap a stored one: emplace() would keep an entry already at this
    // position and lose the new keys.
    auto inserted = m_runs.emplace(first, std::move(run)).first;
    if (inserted != m_runs.begin()) {
        auto before = std::prev(inserted);
        if (before->first + qsizetype(before->second.size()) == first) {
            before->second.insert(before->second.end(), inserted->second.begin(),
                                  inserted->second.end());
            m_runs.erase(inserted);
            inserted = before;
        }
    }
    const auto after = std::next(inserted);
    if (after != m_runs.end() &&
        inserted->first + qsizetype(inserted->second.size()) == after->first) {
        inserted->second.insert(inserted->second.end(), after->second.begin(), after->second.end());
        m_runs.erase(after);
    }
}

void KeyPages::storePassed(qsizetype first, bool backward, std::vector<OrderedKey> passed) {
    const qsizetype step = backward ? -anchorSpacing : anchorSpacing;
    // Each passed key is the last of anchorSpacing skipped rows. If the spacing were 100, the
    // first would be at 99 going forward from 0, and at 900 going backward from 999.
    qsizetype position = first + step - (backward ? -1 : 1);
    for (OrderedKey& key : passed) {
        store(position, {std::move(key)});
        position += step;
    }
}

void KeyPages::erase(qsizetype position) {
    m_locate = nullptr; // its positions are the file's, no longer the set's
    if (position >= m_ordered) {
        m_added.erase(m_added.begin() + (position - m_ordered));
        return;
    }
    if (m_complete) {
        m_all.erase(m_all.begin() + position);
        --m_ordered;
        return;
    }
    // The position must lie in a run already read, as it does once at() has returned its key;
    // otherwise the offset below would point outside the run.
    auto run = std::prev(m_runs.upper_bound(position));
    run->second.erase(run->second.begin() + (position - run->first));
    const qsizetype first = run->first;
    if (run->second.empty())
        m_runs.erase(run);
    // The run itself keeps its start and only later ones move: after erasing 12 from a run at 10,
    // a run at 40 is filed under 39. This also takes the row off m_ordered.
    shiftDown(first + 1, 1);
}

void KeyPages::append(qint64 rowid) {
    m_locate = nullptr;
    m_added.push_back(rowid);
}

} // namespace engine
