// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebook/entry.h"

#include <QByteArray>
#include <QList>

// The entries as vCards 3.0 in UTF-8, one card an entry, for the clipboard.
QByteArray entriesAsVCards(const QList<phonebook::Entry>& entries);
