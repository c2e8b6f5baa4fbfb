// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebook/entry.h"

#include <QList>
#include <QString>

class QMimeData;

// The entries as text: a header line with the list's column titles, then one line an entry,
// its columns separated by tabs (a tab or line break inside a field becomes a blank), as
// spreadsheets and mail programs paste it.
QString entriesAsText(const QList<phonebook::Entry>& entries);

// What Copy puts on the clipboard: the text above, and vCards for the programs that take
// contacts.
QMimeData* entriesMimeData(const QList<phonebook::Entry>& entries);
