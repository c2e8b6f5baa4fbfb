// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "searchquery.h"

#include "engine/errors.h"

#include <QStringList>
#include <optional>

namespace engine {
class Database;
}

// Plain words for the refusals that come of a user's own slip while editing or searching,
// where the engine's report (and its request to report an error) would mislead: the user
// can put each of them right at once.
namespace phonebook {

// What the browser knows of the edit that was refused.
struct EditSlip {
    QString telephone;     // the number typed
    QString holder;        // the entry that has that number already, as "Last First"
    QString emptyField;    // the label of a box the user emptied, if any
    bool onServer = false; // the phone book is on a server: no disk of the user's, other users
};

// Plain words for a refused write that is the user's slip, or no fault of the program (a
// full disk); nothing for a failure of the program's own, which keeps the engine error report.
std::optional<QString> editSlipMessage(const engine::ErrorRecord& record, const EditSlip& slip);

// One sentence for a search whose criteria the engine cannot use (a "[" left open); nothing
// otherwise.
std::optional<QString> searchSlipMessage(const engine::ErrorRecord& record,
                                         const SearchCriteria& criteria);

// The last and first name of the entry whose telephone number is `telephone`, or an empty
// text when there is none (or it cannot be read).
QString entryWithTelephone(engine::Database& db, const QString& telephone);

} // namespace phonebook
