/*
 * Turns each map into one new row, with its keys as field names; the rows are committed together
 * after the last Update.
 */
#include "bookentries.h"

#include "database.h"
#include "format.h"

void addEntries(engine::Database& db, const QList<QVariantMap>& entries) {
    auto set = db.OpenRecordset(phonebook::fullListSource);
    db.BeginTrans();
    for (const QVariantMap& e : entries) {
        set->AddNew();
        for (auto it = e.begin(); it != e.end(); ++it)
            set->SetValue(it.key(), it.value());
        set->Update();
    }
    db.CommitTrans();
}
