// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "entrypages.h"

#include <QStringList>
#include <memory>

namespace engine {
class Database;
}

// The words of a filter: split at blanks, except blanks inside a "[...]" list of the pattern
// language, which stand for themselves.
QStringList filterTerms(const QString& filter);

// The entries, in last-name order, whose last name, first name or telephone number holds
// every word of `filter`, each as the search matches a criterion: anywhere in the field, the
// case, accents and final sigma aside, with the search's pattern characters. An empty filter
// gives every entry. A malformed pattern fails with the engine's 3075.
std::unique_ptr<EntryPages> openEntries(engine::Database& db, const QString& filter);

// The start of `filter`'s entries, quickly: those among the first `reach` entries of
// `everything` (the whole book in its order) and the ones after them with the same last name,
// which the filter's own order lists first. When some of its words are looked up in the search
// index, the first `enough` entries the others match among theirs instead. Nothing when fewer
// than `enough` of them match, the book is not much longer than `reach`, or every word is
// looked up in the index: then the whole filter is about as quick.
std::unique_ptr<EntryPages> openFirstEntries(engine::Database& db, const QString& filter,
                                             EntryPages& everything, int reach, int enough);
