// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "state/appstate.h"
#include "state/messages.h"

#include <memory>

namespace engine {
class Database;
}

// The Ok steps of the two file-chooser variants. Each takes the name box's text and the
// directory list's path, tells the user through `say`, writes the state only on success,
// and returns whether the dialog may close.
namespace phonebook {

bool createPhoneBook(const QString& nameText, const QString& dirPath, AppState& state,
                     const MessageFn& say);
bool openPhoneBook(const QString& nameText, const QString& dirPath, AppState& state,
                   const MessageFn& say);

// The open step for a file named outside the chooser (the command line, a file manager), as
// if the chooser showed the file's directory and the name had been typed: leaves the process
// in that directory as the chooser would, and returns whether the phone book opened. A
// server's phone book is opened by its name as given, the current directory left alone.
bool openGivenPhoneBook(const QString& given, AppState& state, const MessageFn& say);

// The book the create step makes, made by the same statements without asking anything (an
// existing name fails with 3204) and left open in `db` for its first entries. A failure is
// thrown as the engine's error; `db` holds the book whenever it came to exist, so that the
// caller knows there is one of its own to remove.
void createBook(const QString& name, std::unique_ptr<engine::Database>& db);

} // namespace phonebook
