#pragma once

#include <QString>

namespace engine {

class Connection;

// Whether a table of the file is plain data, as every table the engine makes is: an ordinary
// table with a row key, no column computed from others or named like the row key, no field
// default, no index on an expression or over part of the rows. A file made elsewhere may hold
// any of these, and each would run code of the file or mislead the engine on every read or
// write.
bool holdsDataOnly(Connection& connection, const QString& table);

// The name by which SQL reaches the table's row key: "rowid", unless a column of the table
// took that name, and then one of its other names. 3343 when the table has none left, or no
// row key at all.
QString rowKeyName(Connection& connection, const QString& table);

} // namespace engine
