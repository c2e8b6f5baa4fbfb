// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>

namespace engine {

// A connection's mark that it has the file open: shared or exclusive. SQLite lets an idle
// connection hold no lock at all, so without the mark an exclusive open would not see a
// record browser that has the file open in another process. Exclusive is refused while
// another process has the file, shared while another process has it exclusively. The mark is a
// flock on Linux; elsewhere every claim succeeds and SQLite's locking alone governs.
class Presence {
public:
    // Nothing while the file is in use in a way that `exclusive` does not allow, after waiting
    // up to `waitMs` for that to end.
    static std::unique_ptr<Presence> claim(const QString& name, bool exclusive, int waitMs);
    ~Presence();
    Presence(const Presence&) = delete;
    Presence& operator=(const Presence&) = delete;

    // The process's descriptor of the file, open while the mark is; -1 where there is none.
    int descriptor() const;

private:
    Presence(QString key, bool exclusive) : m_key(std::move(key)), m_exclusive(exclusive) {}
    QString m_key;
    bool m_exclusive;
};

} // namespace engine
