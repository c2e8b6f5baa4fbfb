// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "errors.h"

namespace engine {

namespace {
QList<ErrorRecord>& errorList() {
    static QList<ErrorRecord> records;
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
