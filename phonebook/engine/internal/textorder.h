// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Rows put in the order of one text field and then of their keys, as a dynaset orders them,
// from the text each holds: rows are grouped by their text and only the distinct texts are
// sorted, since different texts never tie in the Greek order. Null comes first.
class TextOrder {
public:
    void add(qint64 rowid, std::optional<std::string_view> text);
    std::vector<qint64> keys() const;
    // The rows `other` was given join these: orders made apart (on several threads) as one.
    void merge(TextOrder&& other);

private:
    std::vector<qint64> m_nulls;
    // Looked up by the text as given: most rows share their name with others.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, std::vector<qint64>, TextHash, std::equal_to<>> m_groups;
};

} // namespace engine
