#include "errors.h"
#include "failure.h"

namespace engine {

namespace {
QList<ErrorRecord>& errorList() {
    static QList<ErrorRecord> records;
    return records;
}
} // namespace

EngineError::EngineError(ErrorRecord record)
    : std::runtime_error(record.Description.toStdString()), m_record(std::move(record)) {}

const QList<ErrorRecord>& errors() {
    return errorList();
}

void fail(int number, const QString& description) {
    ErrorRecord record{number, description};
    errorList() = {record};
    throw EngineError(std::move(record));
}

void failRequired(const QString& field) {
    fail(Err::RequiredNull,
         QStringLiteral("The field '%1' cannot contain a Null value because its Required "
                        "property is set. Enter a value in this field.")
             .arg(field));
}

void failZeroLength(const QString& field) {
    fail(Err::ZeroLength,
         QStringLiteral("The field '%1' cannot be a zero-length string.").arg(field));
}

void failTooLong(const QString& field) {
    fail(Err::TooLong, QStringLiteral("The field '%1' is too small to accept the amount of data "
                                      "you attempted to add.")
                           .arg(field));
}

} // namespace engine
