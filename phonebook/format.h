// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/constants.h"
#include "engine/field.h"

#include <QList>
#include <QString>

namespace engine {
class Database;
}

// What a phone-book file holds and how one is recognised.
namespace phonebook {

inline const QString directoryTable = QStringLiteral("Directory");

// The fields of `Directory`, as the engine names them.
namespace field {
inline const QString primary = QStringLiteral("Primary");
inline const QString telephone = QStringLiteral("Telephone");
inline const QString otherTelephones = QStringLiteral("Other_Telephones");
inline const QString firstName = QStringLiteral("FirstName");
inline const QString address = QStringLiteral("Address");
inline const QString info = QStringLiteral("Info");
inline const QString email = QStringLiteral("E-Mail");
inline const QString lastName = QStringLiteral("LastName");
// The field by the name the user reads in the windows ("Επώνυμο" for LastName), in the
// user's language; in English the field's own name, as import files and our export give it.
QString label(const QString& field);
} // namespace field

inline const QString fullListSource = QStringLiteral("SELECT * FROM Directory ORDER BY LastName");
inline const QString searchQueryName = QStringLiteral("Search");
inline const QString searchQueryText =
    QStringLiteral("PARAMETERS Last TEXT, First TEXT, Tele TEXT; SELECT * FROM Directory "
                   "WHERE ( (LastName LIKE Last) "
                   "AND (FirstName LIKE First) AND ( Telephone LIKE Tele) ) "
                   "ORDER BY LastName ");

// The parameters of `Search`.
namespace searchParameter {
inline const QString last = QStringLiteral("Last");
inline const QString first = QStringLiteral("First");
inline const QString telephone = QStringLiteral("Tele");
} // namespace searchParameter

// Every phone book is made with the Greek collating order, as an engine 3.0 file.
inline const QString phoneBookLocale = engine::dbLangGreek;
constexpr int phoneBookOptions = engine::dbVersion30;

// Besides name, type and size, each field of `Directory` gets exactly one property.
enum class FieldProperty { Attributes, Required, AllowZeroLength };

// How one field of `Directory` is made.
struct FieldLayout {
    QString name;
    int type;
    int size; // 0: the engine's own size for the type
    FieldProperty property;
    int value; // the attribute bits, or 1/0 for true/false
};

// How one index of `Directory` is made: each covers one field, ascending; a primary one is
// unique by being primary.
struct IndexLayout {
    QString name;
    QString field;
    bool primary; // otherwise unique
};

// The fields of `Directory` in creation order, which is the column order of "SELECT *".
const QList<FieldLayout>& directoryFields();
const QList<IndexLayout>& directoryIndexes();

void setFieldProperty(engine::Field& field, const FieldLayout& layout);

// Exactly five table definitions, one of them named "Directory" (case-sensitive) with
// exactly eight fields, and every one of them plain data (engine::TableInfo::DataOnly).
bool isPhoneBook(const engine::Database& db);

} // namespace phonebook
