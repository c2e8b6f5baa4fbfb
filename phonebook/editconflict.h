// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// When another user saved an entry after it was shown here, the save of this user's changes
// is refused; the user sees what the other user saved and chooses whose values stay.
namespace phonebook {

// One box of the browser: its label, the text on screen and the entry's value as saved now.
struct ConflictField {
    QString label;
    QString shown;
    QString saved;
};

// The question (Yes: show the other user's values; No: keep the changes typed, theirs in the
// other boxes), with the other user's values where they differ from the screen, each on one
// line.
QString editConflictQuestion(const QList<ConflictField>& fields);

} // namespace phonebook
