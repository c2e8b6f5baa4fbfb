#pragma once

#include "appstate.h"
#include "messages.h"

// The Ok steps of the two file-chooser variants. Each takes the name box's text and the
// directory list's path, tells the user through `say`, writes the state only on success,
// and returns whether the dialog may close.
namespace phonebook {

bool createPhoneBook(const QString& nameText, const QString& dirPath, AppState& state,
                     const MessageFn& say);
bool openPhoneBook(const QString& nameText, const QString& dirPath, AppState& state,
                   const MessageFn& say);

} // namespace phonebook
