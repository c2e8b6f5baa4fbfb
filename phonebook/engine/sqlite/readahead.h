// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <thread>

namespace engine {

// While it lives, a thread reads an open file from start to end, so that a walk of the whole
// file that asks for its pages out of order (the check of its structure) finds them read
// already: read page by page as asked, a file not in the system's cache took about twice as
// long. It only reads, through a descriptor that it never closes (closing one would drop the
// process's locks on the file). Nothing happens for descriptor -1.
class ReadAhead {
public:
    explicit ReadAhead(int descriptor);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::thread m_reader;
};

} // namespace engine
