#pragma once

#include <QList>
#include <QString>

namespace engine {

class Database;

constexpr int dbLong = 4;
constexpr int dbText = 10;
constexpr int dbAutoIncrField = 16; // Field::Attributes
constexpr int dbVersion30 = 32;     // CreateDatabase option
constexpr int dbOpenDynaset = 2;
inline const QString dbLangGreek = QStringLiteral(";LANGID=0x0408;CP=1253;COUNTRY=0");

// A field of a table definition, or (type 0, size 0) a field object that only names a
// column for an index.
struct Field {
    QString Name;
    int Type = 0;
    int Size = 0;
    int Attributes = 0;
    bool Required = false;
    bool AllowZeroLength = false;
};

struct Index {
    QString Name;
    bool Primary = false;
    bool Unique = false;
    QList<Field> Fields;

    void AppendField(const Field& field) { Fields.append(field); }
};

// Built in memory, then stored by Database::AppendTableDef. Once stored, AppendIndex builds
// the index in the file at once.
class TableDef {
public:
    explicit TableDef(QString name) : m_name(std::move(name)) {}

    const QString& Name() const { return m_name; }
    Field CreateField(const QString& name, int type = 0, int size = 0) const;
    Index CreateIndex(const QString& name) const;
    void AppendField(const Field& field); // a repeated name is refused
    const QList<Field>& Fields() const { return m_fields; }
    void AppendIndex(const Index& index); // needs the table to be stored first

private:
    friend class Database;
    QString m_name;
    QList<Field> m_fields;
    Database* m_database = nullptr; // set once appended
};

// One entry of Database::TableDefs(): the engine's own system tables are listed too.
// FieldCount counts every column, computed ones too; DataOnly as tableshape.h says.
struct TableInfo {
    QString Name;
    int FieldCount = 0;
    bool DataOnly = true;
};

} // namespace engine
