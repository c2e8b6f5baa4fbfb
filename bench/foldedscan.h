// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "foldedentries.h"

#include <QThreadPool>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The limit a search is measured against: the folded fields of every entry held in memory, each
// field in one contiguous buffer, and scanned for the criteria on one thread or on every core
// this process may use. It counts the entries that match, in no order: the least any search
// must do without an index.
class FoldedScan {
public:
    explicit FoldedScan(const QString& book);

    // The entries whose three fields hold the three criteria (an empty one matches any text,
    // but not a Null field, as the engine's LIKE).
    int count(const QString& last, const QString& first, const QString& tele);
    int countOnAllCores(const QString& last, const QString& first, const QString& tele);
    int cores() const { return m_cores; }

private:
    using Criteria = std::array<std::string, searchedFields>;
    static Criteria folded(const QString& last, const QString& first, const QString& tele);
    int countIn(const Criteria& criteria, size_t from, size_t to) const;

    // Entry i's field f is m_text[f] from m_start[f][i] to m_start[f][i + 1] - 1 (a NUL ends
    // each, so that no match runs into the next entry); bit f of m_present[i] is set unless
    // it is Null.
    std::array<std::string, searchedFields> m_text;
    std::array<std::vector<uint32_t>, searchedFields> m_start;
    std::vector<uint8_t> m_present;
    // For each field, how often each byte occurs: a criterion is looked for by its rarest byte.
    std::array<std::array<size_t, 256>, searchedFields> m_byteCounts{};
    int m_cores;
    QThreadPool m_pool;
};
