// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/database.h"

#include <QString>
#include <memory>

namespace phonebook {

// What the search dialog asks for: parts of the last name, the first name and the telephone
// number. An entry is found when it holds all three; an empty part asks for nothing.
struct SearchCriteria {
    QString last;
    QString first;
    QString telephone;

    bool isEmpty() const { return last.isEmpty() && first.isEmpty() && telephone.isEmpty(); }
};

// The pattern that matches `criterion` wherever it occurs in a field; pattern characters in it
// stay pattern characters.
QString containing(const QString& criterion);

// Runs the phone book's stored query `Search` with each criterion wrapped in "*", so that it
// matches wherever it occurs; pattern characters in a criterion stay pattern characters.
std::unique_ptr<engine::Recordset> openSearchResult(engine::Database& db,
                                                    const SearchCriteria& criteria);

} // namespace phonebook
