// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "errors.h"

namespace engine {

namespace {
// Each thread's own: a failure of the engine's work on other threads reaches the caller as
// an error raised again on the caller's thread.
QList<ErrorRecord>& errorList() {
    thread_local QList<ErrorRecord> records;
    return records;
}
} // namespace

EngineError::EngineError(ErrorRecord record)
    : std::runtime_error(record.Description.toStdString()), m_record(std::move(record)) {
    errorList() = {m_record};
}

const QList<ErrorRecord>& errors() {
    return errorList();
}

} // namespace engine
