// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The three fields a search tests, as the engine folds them before its LIKE: what the peers
// and the limits are built from.
enum SearchedField { lastNameField, firstNameField, telephoneField, searchedFields };

// One entry's folded fields (UTF-8); nullopt for a Null field, which no LIKE matches.
struct FoldedEntry {
    long long rowid = 0;
    std::array<std::optional<std::string_view>, searchedFields> fields;
};

// Calls `visit` for every entry of the book's table, in rowid order.
void forEachFoldedEntry(const QString& book, const std::function<void(const FoldedEntry&)>& visit);

// A criterion folded the same way.
std::string foldedUtf8(const QString& text);
