// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// What a search is measured against, built once per phone book from its entries: an FTS5
// trigram table of the three folded fields in a scratch file (it answers from its index alone,
// in no order), and the folded fields held in memory and scanned (the cost of testing every
// entry without SQLite).
class SearchReferences {
public:
    SearchReferences(const QString& book, const QString& scratch);
    ~SearchReferences();
    SearchReferences(const SearchReferences&) = delete;
    SearchReferences& operator=(const SearchReferences&) = delete;

    // The entries holding every criterion of three characters or more; nullopt when none is
    // that long (the trigram index cannot answer).
    std::optional<int> trigramCount(const QString& last, const QString& first, const QString& tele);
    int memoryScanCount(const QString& last, const QString& first, const QString& tele) const;

private:
    struct Entry {
        std::string last, first, tele;
        bool hasFirst = false;
    };
    std::vector<Entry> m_entries;
    sqlite3* m_db = nullptr;
};
