// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "books.h"

#include "appstate.h"
#include "database.h"
#include "format.h"
#include "steps.h"

#include <QFileInfo>

namespace fuzz {

QList<Entry> sampleEntries() {
    const auto entry = [](const char* last, const QVariant& first, const char* telephone) {
        Entry e{{QStringLiteral("LastName"), QString::fromUtf8(last)},
                {QStringLiteral("Telephone"), QString::fromUtf8(telephone)}};
        if (first.isValid())
            e.insert(QStringLiteral("FirstName"), first);
        return e;
    };
    QList<Entry> entries = {
        entry("Παπαδόπουλος", QStringLiteral("Γιώργος"), "6912 345 678"),
        entry("Ζερβού", QVariant(), "210 1234567"),
        entry("Müller", QStringLiteral("Anna"), "+49 30 1234"),
        entry("Άγγελος", QStringLiteral(" "), "2310-55"),
    };
    entries[0].insert(QStringLiteral("Address"), QStringLiteral("Ερμού 12\rΑθήνα"));
    entries[0].insert(QStringLiteral("E-Mail"), QStringLiteral("gp@example.gr"));
    entries[2].insert(QStringLiteral("Other_Telephones"), QStringLiteral("030 1\r030 2"));
    entries[2].insert(QStringLiteral("Info"), QString());
    return entries;
}

bool makePhoneBook(const QString& file, const QList<Entry>& entries) {
    AppState state;
    const auto warn = [](const QString& text, int) {
        qWarning("%s", qPrintable(text));
        return MsgResult::Ok;
    };
    if (!phonebook::createPhoneBook(file, QFileInfo(file).path(), state, warn))
        return false;
    try {
        const auto db = engine::Database::OpenDatabase(file, false);
        const auto set = db->OpenRecordset(phonebook::fullListSource);
        for (const Entry& e : entries) {
            set->AddNew();
            for (auto it = e.begin(); it != e.end(); ++it)
                set->SetValue(it.key(), it.value());
            set->Update();
        }
    } catch (const engine::EngineError& failure) {
        warn(failure.record().Description, 0);
        return false;
    }
    return true;
}

} // namespace fuzz
