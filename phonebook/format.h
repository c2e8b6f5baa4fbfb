#pragma once

#include <QString>

namespace engine {
class Database;
}

// What a phone-book file holds and how one is recognised.
namespace phonebook {

inline const QString directoryTable = QStringLiteral("Directory");
inline const QString fullListSource = QStringLiteral("SELECT * FROM Directory ORDER BY LastName");
inline const QString searchQueryName = QStringLiteral("Search");
inline const QString searchQueryText = QStringLiteral(
    "PARAMETERS Last TEXT, First TEXT, Tele TEXT; SELECT * FROM Directory "
    "WHERE ( (LastName LIKE Last) "
    "AND (FirstName LIKE First) AND ( Telephone LIKE Tele) ) "
    "ORDER BY LastName ");

// Exactly five table definitions, one of them named "Directory" (case-sensitive) with
// exactly eight fields. Nothing else is looked at.
bool isPhoneBook(const engine::Database& db);

} // namespace phonebook
