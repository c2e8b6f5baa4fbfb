// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fill.h"

#include "database.h"
#include "names.h"

#include <utility>

void fillDirectory(engine::Database& db, int entries) {
    benchdata::EntryGenerator generator(20240611);
    const auto rows = db.OpenRecordset(QStringLiteral("SELECT * FROM Directory"));
    db.BeginTrans();
    try {
        for (int i = 0; i < entries; ++i) {
            const benchdata::Entry e = generator.next();
            const std::pair<const char*, const QString*> fields[] = {{"LastName", &e.lastName},
                                                                     {"FirstName", &e.firstName},
                                                                     {"Telephone", &e.telephone},
                                                                     {"Address", &e.address},
                                                                     {"E-Mail", &e.email}};
            rows->AddNew();
            for (const auto& [field, value] : fields)
                if (!value->isEmpty())
                    rows->SetValue(QString::fromLatin1(field), *value);
            rows->Update();
        }
    } catch (...) {
        db.Rollback();
        throw;
    }
    db.CommitTrans();
}
