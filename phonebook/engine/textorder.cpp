// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "textorder.h"

#include "greek.h"

#include <algorithm>

namespace engine {

// Orders rowids by their texts, grouping equal texts first so that the Greek comparison runs on
// distinct texts, not on every row. add and merge may come in any order, since keys does all the
// sorting: Null rows first, then the groups, with rowids ascending in each.
void TextOrder::add(qint64 rowid, std::optional<std::string_view> text) {
    if (!text)
        m_nulls.push_back(rowid);
    else if (const auto group = m_groups.find(*text); group != m_groups.end())
        group->second.push_back(rowid);
    else
        m_groups.emplace(std::string(*text), std::vector<qint64>{rowid});
}

void TextOrder::merge(TextOrder&& other) {
    m_nulls.insert(m_nulls.end(), other.m_nulls.begin(), other.m_nulls.end());
    for (auto& [text, rowids] : other.m_groups) {
        std::vector<qint64>& group = m_groups[text];
        group.insert(group.end(), rowids.begin(), rowids.end());
    }
    other = {};
}

std::vector<qint64> TextOrder::keys() const {
    // Pointers to the map's entries, so that no text is copied for sorting.
    std::vector<const std::pair<const std::string, std::vector<qint64>>*> sorted;
    for (const auto& group : m_groups)
        sorted.push_back(&group);
    std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return compareGreekOrder(a->first, b->first) < 0;
    });
    std::vector<qint64> keys = m_nulls;
    std::sort(keys.begin(), keys.end());
    for (const auto* group : sorted) {
        // Only the stretch just added is sorted: Nulls 7 and 9 followed by a group of 5 and 2 give
        // 7, 9, 2, 5.
        const size_t first = keys.size();
        keys.insert(keys.end(), group->second.begin(), group->second.end());
        std::sort(keys.begin() + qsizetype(first), keys.end());
    }
    return keys;
}

} // namespace engine
