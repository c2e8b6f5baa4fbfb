// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "connection.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace engine {

// A reading of the file in a thread of its own, in one read transaction of a read-only
// connection that the owning thread opens (start) and closes (the end of this, after the
// thread has ended). The owner takes the result once it has ended, or waits for it (take);
// its end stops a reading under way: the flag the reading looks at is set, its statement
// interrupted, the thread waited for. The reading touches nothing of the owner's.
template <typename Result> class BackgroundReading {
public:
    // What runs in the thread, given the reader and the flag to look at now and then.
    using Read =
        std::function<std::optional<Result>(Connection& reader, const std::atomic<bool>& stop)>;

    BackgroundReading() = default;
    BackgroundReading(const BackgroundReading&) = delete;
    BackgroundReading& operator=(const BackgroundReading&) = delete;
    ~BackgroundReading() {
        m_stop = true;
        if (m_result.valid()) {
            m_reader->interrupt();
            m_result.wait();
        }
    }

    // False, and nothing started, when the file cannot be opened a second time (another
    // process holds it exclusively, say).
    bool start(const Connection& owner, Read read) {
        try {
            m_reader = owner.openReader();
        } catch (const EngineError&) {
            return false;
        }
        m_result = std::async(std::launch::async,
                              [reader = m_reader.get(), stop = &m_stop, read = std::move(read)] {
                                  std::optional<Result> result;
                                  reader->atomically([&] { result = read(*reader, *stop); });
                                  return result;
                              });
        return true;
    }

    bool ended() const {
        return m_result.valid() &&
               m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Waits for the end, leaving the result to be taken.
    void wait() const {
        if (m_result.valid())
            m_result.wait();
    }

    // Waits for the end; nothing when the reading found nothing, failed (read again where a
    // failure reaches the user) or was taken already.
    std::optional<Result> take() {
        if (!m_result.valid())
            return std::nullopt;
        try {
            return m_result.get();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    std::atomic<bool> m_stop{false};
    std::shared_ptr<Connection> m_reader;        // closed here, after the thread has ended
    std::future<std::optional<Result>> m_result; // from a thread of std::async's own
};

} // namespace engine
