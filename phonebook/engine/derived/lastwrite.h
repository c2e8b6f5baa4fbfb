// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

class Connection;

// The seal of the file as a whole: every commit of this user's engine leaves it at the change
// counter the commit leaves, under the seal of this user's engine (originseal.h). While it
// holds, no other program has written to the file since this engine's last commit, and the file
// is as that commit left it: a file the engine made, or one whose structure was checked before
// the engine first wrote to it (the open step). So it stands in for the whole-file check.

// Inside the caller's write transaction.
void sealLastWrite(Connection& connection);

// Whether the file is as this user's engine's last commit left it: the seal holds at the
// file's change counter, in a file not in write-ahead mode, with no write cut short since (a
// journal left beside it).
bool lastWriteSealed(Connection& connection);

} // namespace engine
