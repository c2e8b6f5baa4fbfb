#include "errors.h"

namespace engine {

EngineError::EngineError(ErrorRecord record)
    : std::runtime_error(record.Description.toStdString()), m_record(std::move(record)) {}

} // namespace engine
