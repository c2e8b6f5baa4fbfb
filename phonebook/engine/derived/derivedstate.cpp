// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "derivedstate.h"

#include "backgroundreading.h"

#include "connection.h"
#include "ordermap.h"
#include "rowlettersreading.h"

namespace engine {

void interruptReader(const Connection& reader) {
    reader.interrupt();
}

bool DerivedState::inStep(Connection& connection, qint64 counter) {
    // In write-ahead mode another program's commits leave the counter as it was.
    return counter >= 0 && !connection.inWriteAheadMode() &&
           counter == connection.fileChangeCounter();
}

void DerivedState::committed() {
    m_committedAny = true;
    m_markedTransaction = false;
    m_deferredOrder.forget();
}

void DerivedState::rolledBack() {
    rolledBackTo(false);
    m_deferredOrder.forget();
}

void DerivedState::rolledBackTo(bool markedBefore) {
    m_markedTransaction = markedBefore;
    m_indexCache = {};
    m_orderMap.reset();
}

void DerivedState::clear() {
    m_rowLettersReading.reset();
    m_orderMapReading.reset();
    m_orderMap.reset();
}

} // namespace engine
