#include "keypages.h"

#include <algorithm>

namespace engine {

KeyPages::KeyPages(std::vector<qint64> keys) : m_ordered(qsizetype(keys.size())) {
    if (keys.empty())
        return;
    Run run;
    run.reserve(keys.size());
    for (const qint64 key : keys)
        run.push_back({key, {}});
    m_runs.emplace(0, std::move(run));
}

KeyPages::KeyPages(Reader reader, qsizetype ordered)
    : m_reader(std::move(reader)), m_ordered(ordered) {}

std::optional<qint64> KeyPages::at(qsizetype position) {
    const auto find = [&]() -> const OrderedKey* {
        const auto run = m_runs.upper_bound(position);
        if (run == m_runs.begin())
            return nullptr;
        const auto& [first, keys] = *std::prev(run);
        return position < first + qsizetype(keys.size()) ? &keys[size_t(position - first)]
                                                         : nullptr;
    };
    if (position < 0 || position >= size())
        return std::nullopt;
    if (position < m_ordered && !find())
        read(position);
    if (position >= size())
        return std::nullopt;
    if (position >= m_ordered)
        return m_added[size_t(position - m_ordered)];
    const OrderedKey* key = find();
    return key ? std::optional<qint64>(key->rowid) : std::nullopt;
}

// Reads the page around `position` from the nearer of the runs (or ends) beside it.
void KeyPages::read(qsizetype position) {
    const auto next = m_runs.upper_bound(position);
    const auto previous = next == m_runs.begin() ? m_runs.end() : std::prev(next);
    const qsizetype gapStart =
        previous == m_runs.end() ? 0 : previous->first + qsizetype(previous->second.size());
    const qsizetype gapEnd = next == m_runs.end() ? m_ordered : next->first;
    const bool backward = gapEnd - position < position - gapStart;
    if (!backward) {
        const OrderedKey* from = previous == m_runs.end() ? nullptr : &previous->second.back();
        const qsizetype limit = std::min(pageSize, gapEnd - position);
        Run run = m_reader(from, false, position - gapStart, limit);
        const qsizetype got = qsizetype(run.size());
        if (got < limit && next == m_runs.end())
            m_ordered = position + got; // the order ends sooner than counted
        store(position, std::move(run));
        return;
    }
    const OrderedKey* from = next == m_runs.end() ? nullptr : &next->second.front();
    const qsizetype limit = std::min(pageSize, position - gapStart + 1);
    Run run = m_reader(from, true, gapEnd - 1 - position, limit);
    std::reverse(run.begin(), run.end());
    const qsizetype got = qsizetype(run.size());
    if (got < limit && previous == m_runs.end() && next == m_runs.end()) {
        // Read from the end, the order is shorter than counted: it ends `skip` keys after
        // what was read.
        m_ordered = gapEnd - 1 - position + got;
        store(0, std::move(run));
        return;
    }
    store(position - got + 1, std::move(run));
}

void KeyPages::store(qsizetype first, Run run) {
    if (run.empty())
        return;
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

void KeyPages::erase(qsizetype position) {
    if (position >= m_ordered) {
        m_added.erase(m_added.begin() + (position - m_ordered));
        return;
    }
    auto run = std::prev(m_runs.upper_bound(position));
    run->second.erase(run->second.begin() + (position - run->first));
    // The runs after it move down by one.
    std::map<qsizetype, Run> moved;
    for (auto it = std::next(run); it != m_runs.end();)
        moved.emplace(it->first - 1, std::move(it->second)), it = m_runs.erase(it);
    if (run->second.empty())
        m_runs.erase(run);
    m_runs.merge(moved);
    --m_ordered;
}

void KeyPages::append(qint64 rowid) {
    m_added.push_back(rowid);
}

} // namespace engine
