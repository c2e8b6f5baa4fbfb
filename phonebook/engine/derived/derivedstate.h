// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "deferredorder.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <memory>

namespace engine {

class Connection;
class OrderMap;
struct OrderMapReading;
struct RowLettersReading;

// What a connection keeps derived from its file's tables between its uses: the search index's
// reading of the file (searchindex.h), the order map and its letters (ordermap.h) with their
// readings ahead, and the order indexes a load leaves to its commit. One rule keeps each in
// step with the file (inStep): it holds at the change counter it was made at, in a file whose
// commits raise the counter. The engine's own commits keep each piece in step as they write
// (each follows its write in the transaction); a rollback drops what the transaction may have
// changed; another program's write raises the counter past them, and each is made again from
// the table when next used. Touched only by the thread that owns the connection.
class DerivedState {
public:
    // The search index's reading of the file, kept while the file's data version holds.
    struct IndexCache {
        qint64 dataVersion = -1;
        std::shared_ptr<const void> state;
    };
    IndexCache& indexCache() { return m_indexCache; }
    std::shared_ptr<OrderMap>& orderMap() { return m_orderMap; }
    std::shared_ptr<OrderMapReading>& orderMapReading() { return m_orderMapReading; }
    std::shared_ptr<RowLettersReading>& rowLettersReading() { return m_rowLettersReading; }
    DeferredOrder& deferredOrder() { return m_deferredOrder; }
    // The table a load has made the order indexes of again (deferredorder.h), until the
    // load's end reads its order ahead.
    void noteLoaded(const QString& table) { m_loaded = table; }
    QString takeLoaded() { return std::exchange(m_loaded, QString()); }
    // Whether the open transaction has written the search index's marker already.
    bool transactionMarked() const { return m_markedTransaction; }
    void setTransactionMarked() { m_markedTransaction = true; }

    // The rule: whether what was made at `counter` holds for the file now.
    static bool inStep(Connection& connection, qint64 counter);

    void committed();
    // Whether a transaction of this connection has committed since it opened.
    bool committedAny() const { return m_committedAny; }
    void rolledBack();
    // Back to a savepoint of the transaction: what it wrote since is gone, the marker's as well
    // unless it was written before (`markedBefore`).
    void rolledBackTo(bool markedBefore);
    // Before the connection closes: the readings end first, then what they made.
    void clear();

private:
    IndexCache m_indexCache;
    std::shared_ptr<OrderMap> m_orderMap;
    std::shared_ptr<OrderMapReading> m_orderMapReading;
    std::shared_ptr<RowLettersReading> m_rowLettersReading;
    DeferredOrder m_deferredOrder;
    bool m_markedTransaction = false;
    QString m_loaded;
    bool m_committedAny = false;
};

} // namespace engine
