// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "phonebookbuilder.h"

#include "engine/database.h"
#include "engine/enginefailure.h"
#include "phonebook/format.h"
#include "phonebook/steps.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QFileInfo>

// Loads phone books through the engine: the list form of addEntries feeds the callback form, which
// writes one row per entry inside a single transaction. makePhoneBook creates the file first, then
// opens and fills it, and turns a failure of either stage into returned text.
Entry entry(const QString& lastName, const QVariant& firstName, const QString& telephone) {
    Entry e{{phonebook::field::lastName, lastName}, {phonebook::field::telephone, telephone}};
    if (firstName.isValid())
        e.insert(phonebook::field::firstName, firstName);
    return e;
}

void addEntries(engine::Database& db, const std::function<std::optional<Entry>()>& next) {
    const auto rows = db.OpenRecordset(phonebook::fullListSource);
    db.BeginTrans();
    // Covers `next` as well as the engine calls: an exception from either undoes the rows already
    // updated, then goes on to the caller.
    try {
        while (const std::optional<Entry> e = next()) {
            rows->AddNew();
            for (auto it = e->begin(); it != e->end(); ++it)
                rows->SetValue(it.key(), it.value());
            rows->Update();
        }
    } catch (...) {
        db.Rollback();
        throw;
    }
    db.CommitTrans();
}

void addEntries(engine::Database& db, const QList<Entry>& entries) {
    qsizetype added = 0;
    addEntries(db, [&]() -> std::optional<Entry> {
        // With two entries the calls give index 0, then 1, then nothing once `added` is 2; an
        // empty list ends at the first call.
        if (added == entries.size())
            return std::nullopt;
        return entries.at(added++);
    });
}

std::optional<QString> makePhoneBook(const QString& file, const QList<Entry>& entries) {
    AppState state;
    QString told;
    const auto tell = [&](const QString& text, int) {
        // Each message overwrites the one before, so the last one told becomes the reason
        // returned.
        told = text;
        return MsgResult::Ok;
    };
    if (!phonebook::createPhoneBook(file, QFileInfo(file).path(), state, tell))
        return told.isEmpty() ? QStringLiteral("\"%1\" was not created").arg(file) : told;
    if (const auto failure = engineFailure([&] {
            const auto db = engine::Database::OpenDatabase(file, false);
            addEntries(*db, entries);
            db->Close();
        }))
        return failure->Description;
    return std::nullopt;
}
