#pragma once

#include <QList>
#include <QVariantMap>

namespace engine {
class Database;
}

// Adds entries, each given by field name (a field left out holds no value), to the phone
// book's Directory in one transaction.
void addEntries(engine::Database& db, const QList<QVariantMap>& entries);
