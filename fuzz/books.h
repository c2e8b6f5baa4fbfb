// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebookbuilder.h"

#include <QList>
#include <QString>

// Small phone books for the fuzz targets and their seed corpus.
namespace fuzz {

// A few entries that use what the format allows: Greek and Latin names, a first name with no
// value, texts over several lines, an e-mail address.
QList<Entry> sampleEntries();

// A new phone book made by the create step, with `entries` added through a record set;
// false (with a warning) when any of it failed.
bool makePhoneBook(const QString& file, const QList<Entry>& entries);

} // namespace fuzz
