// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "entry.h"

#include <QList>

// The entries of a list, read by position a window at a time, so that a list of a million
// entries reads only what is on screen. Failures are thrown as the engine's EngineError.
class EntryPages {
public:
    virtual ~EntryPages() = default;

    virtual int count() const = 0;
    // Up to `count` entries from `first` on, in the list's order.
    virtual QList<phonebook::Entry> read(int first, int count) = 0;
    // Where the entry of `bookmark` stands in the list; -1 when it is not in it.
    virtual int positionOf(const QByteArray& bookmark) = 0;
    // Reads the entries again after they have been changed elsewhere.
    virtual void reload() = 0;
    // One short step of the reading that lets a later read anywhere start close by, done
    // while the user is not waiting; false once there is nothing more to do.
    virtual bool readAhead() { return false; }
};
