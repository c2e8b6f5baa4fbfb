// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace engine {

class Connection;

// How every reading of the file beside its connection runs: on a thread of its own, on a
// read-only connection that the owning thread opened for it and closes after it. The owner
// starts it, takes its result once it has ended (or waits for it), and stops it: its flag set
// and its statement interrupted, then waited for. Its end stops it. The worker touches only its
// reader, the flag and what it returns.
template <typename Result> class BackgroundReading {
public:
    using Work =
        std::function<std::optional<Result>(Connection& reader, const std::atomic<bool>& stop)>;

    BackgroundReading() = default;
    ~BackgroundReading() { stop(); }
    BackgroundReading(const BackgroundReading&) = delete;
    BackgroundReading& operator=(const BackgroundReading&) = delete;

    void start(std::shared_ptr<Connection> reader, Work work) {
        m_reader = std::move(reader);
        m_result =
            std::async(std::launch::async, [reader = m_reader.get(), work = std::move(work),
                                            stop = &m_stop] { return work(*reader, *stop); });
    }
    bool ended() const {
        return m_result.valid() &&
               m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    void wait() const {
        if (m_result.valid())
            m_result.wait();
    }
    // The result, waited for; nullopt when the reading failed, was stopped or was taken.
    std::optional<Result> take() {
        if (!m_result.valid())
            return std::nullopt;
        try {
            return m_result.get();
        } catch (const std::exception&) {
            return std::nullopt; // read again where a failure reaches the user
        }
    }
    void stop();

private:
    std::shared_ptr<Connection> m_reader;
    std::atomic<bool> m_stop{false};
    std::future<std::optional<Result>> m_result;
};

// The reader's interrupt, where Connection is known.
void interruptReader(const Connection& reader);

template <typename Result> void BackgroundReading<Result>::stop() {
    m_stop = true;
    if (m_result.valid()) {
        interruptReader(*m_reader);
        m_result.wait();
    }
}

} // namespace engine
