#include "craftedbook.h"

#include "appstate.h"
#include "database.h"
#include "format.h"
#include "greek.h"
#include "steps.h"

#include <QFile>
#include <QStringList>
#include <sqlite3.h>

QString makeCraftedBook(const QString& file, const QString& sql) {
    AppState state;
    if (!phonebook::createPhoneBook(file, QString(), state, [](auto, auto) { return 1; }))
        return QStringLiteral("the create step failed");
    {
        const auto db = engine::Database::OpenDatabase(file, true);
        const auto rows = db->OpenRecordset(phonebook::fullListSource);
        const QStringList telephones = {QStringLiteral("210-1"), QStringLiteral("210-2"),
                                        QStringLiteral("210-3")};
        const QStringList lastNames = {QStringLiteral("Αλεξίου"), QStringLiteral("Βλάχος"),
                                       QStringLiteral("Γεωργίου")};
        for (int i = 0; i < telephones.size(); ++i) {
            rows->AddNew();
            rows->SetValue(phonebook::field::telephone, telephones[i]);
            rows->SetValue(phonebook::field::lastName, lastNames[i]);
            rows->SetValue(phonebook::field::firstName, QStringLiteral("Νίκος"));
            rows->Update();
        }
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    engine::registerGreekCollations(db);
    char* error = nullptr;
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString complaint = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    return complaint;
}
