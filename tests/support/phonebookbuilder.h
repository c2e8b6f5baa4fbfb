// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace engine {
class Database;
}

// Phone books with the entries a test, a fuzz seed or a benchmark asks for.

// One entry by field name (phonebook::field); a field left out holds no value.
using Entry = QVariantMap;

// An entry with these names and number; an invalid `firstName` leaves the first name without
// a value.
Entry entry(const QString& lastName, const QVariant& firstName, const QString& telephone);

// Adds the entries that `next` gives, one by one until it gives none, to the phone book's
// full list through AddNew and Update, all in one transaction. An engine failure rolls the
// whole load back and is thrown on.
void addEntries(engine::Database& db, const std::function<std::optional<Entry>()>& next);
void addEntries(engine::Database& db, const QList<Entry>& entries);

// Makes a new phone book at `file` by the create step and adds `entries`. Returns why it could
// not, or nothing when the book stands.
std::optional<QString> makePhoneBook(const QString& file, const QList<Entry>& entries);
