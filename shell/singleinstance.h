// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <memory>

// Held for the life of the process so that a second start can tell the program runs. The
// lock lies in a directory that only the user can write (the runtime directory, or else one
// in the user's cache), so no other user can hold it for us, and a lock left by a killed
// process is recognised as stale.
class SingleInstance {
public:
    // False when another instance of the program holds the lock.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
