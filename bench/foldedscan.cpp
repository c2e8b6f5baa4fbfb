// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "foldedscan.h"

#include "engine/sqlite/usablecores.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <latch>

namespace {

// The first place in [from, to) that holds `needle`, found through its byte at `pivot` (the
// rarest, so that memchr stops seldom), or nullptr.
const char* find(const char* from, const char* to, std::string_view needle, size_t pivot) {
    if (size_t(to - from) < needle.size())
        return nullptr;
    const char* p = from + pivot;
    // With 10 bytes, a needle of 4 and pivot 1, the last possible match starts at 6 and has its
    // pivot byte at 7, so p must stay below 8.
    const char* const end = to - (needle.size() - pivot - 1); // p's bound
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, needle[pivot], size_t(end - p)));
        if (!p)
            return nullptr;
        if (std::memcmp(p - pivot, needle.data(), needle.size()) == 0)
            return p - pivot;
        ++p;
    }
    return nullptr;
}

} // namespace

FoldedScan::FoldedScan(const QString& book) : m_cores(engine::usableCores()) {
    forEachFoldedEntry(book, [&](const FoldedEntry& e) {
        uint8_t present = 0;
        for (int f = 0; f < searchedFields; ++f) {
            // The start is noted before anything is appended. A Null field adds just the NUL,
            // exactly as an empty text does, so only the bit in m_present tells the two apart.
            m_start[f].push_back(uint32_t(m_text[f].size()));
            if (e.fields[f]) {
                present |= uint8_t(1u << f);
                m_text[f] += *e.fields[f];
            }
            m_text[f] += '\0';
        }
        m_present.push_back(present);
    });
    for (int f = 0; f < searchedFields; ++f) {
        // One start beyond the last entry, so that start i + 1 exists for the last entry too and a
        // range may end at the number of entries.
        m_start[f].push_back(uint32_t(m_text[f].size()));
        for (const char c : m_text[f])
            ++m_byteCounts[f][uint8_t(c)];
    }
    m_pool.setMaxThreadCount(std::max(1, m_cores - 1)); // this thread takes a part too
    m_pool.setExpiryTimeout(-1); // the threads wait for the next search instead of ending
}

FoldedScan::Criteria FoldedScan::folded(const QString& last, const QString& first,
                                        const QString& tele) {
    return {foldedUtf8(last), foldedUtf8(first), foldedUtf8(tele)};
}

int FoldedScan::countIn(const Criteria& criteria, size_t from, size_t to) const {
    // The longest criterion leads: it matches fewest entries, and the others are tested only
    // in those.
    int lead = 0;
    // Lengths are in folded UTF-8 bytes; on a tie the earlier field leads.
    for (int f = 1; f < searchedFields; ++f)
        if (criteria[f].size() > criteria[lead].size())
            lead = f;
    const uint8_t everyField = (1u << searchedFields) - 1;
    const auto othersMatch = [&](size_t i) {
        // A Null in any field rules the entry out, even where that field's criterion is empty.
        if (m_present[i] != everyField)
            return false;
        for (int f = 0; f < searchedFields; ++f) {
            if (f == lead || criteria[f].empty())
                continue;
            const char* text = m_text[f].data();
            if (!find(text + m_start[f][i], text + m_start[f][i + 1], criteria[f], 0))
                return false;
        }
        return true;
    };
    int found = 0;
    const std::string& needle = criteria[lead];
    // The lead is the longest criterion, so if it is empty they all are.
    if (needle.empty()) { // every entry with all three fields
        for (size_t i = from; i < to; ++i)
            found += m_present[i] == everyField;
        return found;
    }
    size_t pivot = 0;
    for (size_t k = 1; k < needle.size(); ++k)
        if (m_byteCounts[lead][uint8_t(needle[k])] < m_byteCounts[lead][uint8_t(needle[pivot])])
            pivot = k;
    const std::vector<uint32_t>& starts = m_start[lead];
    const char* const text = m_text[lead].data();
    const char* p = text + starts[from];
    const char* const end = text + starts[to];
    size_t entry = from;
    while (const char* hit = find(p, end, needle, pivot)) {
        // The entry holding the hit is the one before the first start beyond it: with starts 0, 5,
        // 9 and a hit at 6, upper_bound gives index 2, so entry 1. Looking from the current entry
        // on is enough, since hits only move forward.
        entry = size_t(std::upper_bound(starts.begin() + entry, starts.begin() + to + 1,
                                        uint32_t(hit - text)) -
                       starts.begin()) -
                1;
        found += othersMatch(entry);
        p = text + starts[++entry]; // the next entry: one match an entry
    }
    return found;
}

int FoldedScan::count(const QString& last, const QString& first, const QString& tele) {
    return countIn(folded(last, first, tele), 0, m_present.size());
}

int FoldedScan::countOnAllCores(const QString& last, const QString& first, const QString& tele) {
    const Criteria criteria = folded(last, first, tele);
    const size_t entries = m_present.size();
    std::atomic<int> found = 0;
    // With one core the latch starts at zero and the wait below returns at once.
    std::latch done(m_cores - 1);
    const auto part = [&](int k) {
        // Neighbouring parts share a bound, so no entry is missed or counted twice: 10 entries on
        // 4 cores give 0-2, 2-5, 5-7 and 7-10, each end excluded.
        found += countIn(criteria, entries * k / m_cores, entries * (k + 1) / m_cores);
    };
    // k is copied because the loop changes it; the rest is captured by reference, which holds
    // because this function waits for every task to count down. Each task adds its matches before
    // that, so the total is complete when read.
    for (int k = 1; k < m_cores; ++k)
        m_pool.start([&, k] {
            part(k);
            done.count_down();
        });
    part(0);
    done.wait();
    return found;
}
