// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "entrypages.h"

#include "engine/recordset.h"

#include <memory>

// Entries read from an engine record set of the phone book's `Directory` by moving it to a
// position and on from there.
class RecordsetPages final : public EntryPages {
public:
    explicit RecordsetPages(std::unique_ptr<engine::Recordset> recordset);

    int count() const override;
    QList<phonebook::Entry> read(int first, int count) override;
    int positionOf(const QByteArray& bookmark) override;
    void reload() override;
    bool readAhead() override;

private:
    phonebook::Entry current() const;

    std::unique_ptr<engine::Recordset> m_recordset;
    int m_readAhead = 0; // the position the next step reaches
};
