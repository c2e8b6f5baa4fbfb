#pragma once

#include "definitions.h"

#include <QList>
#include <QString>

namespace engine {
class Database;
}

// What a phone-book file holds and how one is recognised.
namespace phonebook {

inline const QString directoryTable = QStringLiteral("Directory");
inline const QString fullListSource = QStringLiteral("SELECT * FROM Directory ORDER BY LastName");
inline const QString searchQueryName = QStringLiteral("Search");
inline const QString searchQueryText =
    QStringLiteral("PARAMETERS Last TEXT, First TEXT, Tele TEXT; SELECT * FROM Directory "
                   "WHERE ( (LastName LIKE Last) "
                   "AND (FirstName LIKE First) AND ( Telephone LIKE Tele) ) "
                   "ORDER BY LastName ");

// Every phone book is made with the Greek collating order, as an engine 3.0 file.
inline const QString phoneBookLocale = engine::dbLangGreek;
constexpr int phoneBookOptions = engine::dbVersion30;

// Besides name, type and size, each field of `Directory` gets exactly one property.
enum class FieldProperty { Attributes, Required, AllowZeroLength };

struct FieldSpec {
    QString name;
    int type;
    int size; // 0: the engine's own size for the type
    FieldProperty property;
    int value; // the attribute bits, or 1/0 for true/false
};

// Each index covers one field, ascending; a primary one is unique by being primary.
struct IndexSpec {
    QString name;
    QString field;
    bool primary; // otherwise unique
};

// The fields of `Directory` in creation order, which is the column order of "SELECT *".
const QList<FieldSpec>& directoryFields();
const QList<IndexSpec>& directoryIndexes();

void setFieldProperty(engine::Field& field, const FieldSpec& spec);

// Exactly five table definitions, one of them named "Directory" (case-sensitive) with
// exactly eight fields, and every one of them plain data (engine::TableInfo::DataOnly).
bool isPhoneBook(const engine::Database& db);

} // namespace phonebook
