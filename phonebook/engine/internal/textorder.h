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

private:
    std::vector<qint64> m_nulls;
    std::unordered_map<std::string, std::vector<qint64>> m_groups;
};

} // namespace engine
