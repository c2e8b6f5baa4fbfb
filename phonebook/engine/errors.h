// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

namespace engine {

// The numbers callers test; every failure of the engine carries one of these.
namespace Err {
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int DiskIO = 3043;
constexpr int InvalidPath = 3044;
constexpr int FileInUse = 3045;
constexpr int CannotOpen = 3051;
constexpr int DatabaseExists = 3204;
constexpr int ItemNotFound = 3265;
constexpr int NotADatabase = 3343;
constexpr int RequiredNull = 3314;
constexpr int ZeroLength = 3315;
constexpr int TooLong = 3163;
constexpr int ReadOnly = 3027;
constexpr int Syntax = 3075;        // a query text or pattern the engine cannot read
constexpr int Locked = 3260;        // a row or the file is locked by another process right now
constexpr int RecordGone = 3167;    // the current row was deleted meanwhile
constexpr int RecordChanged = 3197; // the current row was changed meanwhile
constexpr int Unexpected = 3000;    // a failure of SQLite that none of the others describes
constexpr int InvalidArgument = 3001;
constexpr int TableExists = 3010;
constexpr int ObjectExists = 3012; // a stored query of that name
constexpr int NotEditing = 3020;   // SetValue/Update without Edit or AddNew
constexpr int InvalidName = 3125;
constexpr int NotUpdatable = 3164; // an auto-increment field, or a computed column
constexpr int DuplicateField = 3191;
constexpr int InvalidFieldType = 3259;
constexpr int NoFields = 3264; // a table or index definition without fields
constexpr int IndexExists = 3284;
constexpr int ObjectClosed = 3420; // the database was closed under a set or query
constexpr int TypeMismatch = 3421;
constexpr int TableNotFound = 3078;
constexpr int InvalidBookmark = 3159;
constexpr int ResourceExceeded = 3035; // a value larger than the engine allows, or no memory
constexpr int TooMuchWork = 3360;      // one statement ran far longer than a phone book needs
} // namespace Err

struct ErrorRecord {
    qint32 Number = 0;
    QString Description;
};

// Thrown by every failed engine operation. The same record is also the last item of errors().
class EngineError : public std::runtime_error {
public:
    explicit EngineError(ErrorRecord record);
    const ErrorRecord& record() const { return m_record; }

private:
    ErrorRecord m_record;
};

// The records left by the most recent failed operation of this thread (empty before the
// first failure); the last item is the engine's most recent error record.
const QList<ErrorRecord>& errors();

} // namespace engine
