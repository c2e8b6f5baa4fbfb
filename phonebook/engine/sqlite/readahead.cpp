// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "readahead.h"

#include <QtGlobal>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace engine {

// Reads the file in 1 MiB blocks on a thread of its own and drops the bytes; the stop flag is
// looked at between blocks, so the destructor waits for little more than the read under way.
ReadAhead::ReadAhead(int descriptor) {
#ifdef Q_OS_UNIX
    if (descriptor < 0)
        return;
    m_reader = std::thread([this, descriptor] {
        std::vector<char> buffer(1 << 20);
        off_t at = 0;
        while (!m_stop.load(std::memory_order_relaxed)) {
            const ssize_t read = pread(descriptor, buffer.data(), buffer.size(), at);
            if (read <= 0)
                return;
            at += read;
        }
    });
#else
    Q_UNUSED(descriptor);
#endif
}

ReadAhead::~ReadAhead() {
    m_stop = true;
    // Without a thread (a negative descriptor) there is nothing to join, and join() would throw.
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace engine
