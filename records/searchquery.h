#pragma once

#include "appstate.h"
#include "database.h"

#include <memory>

// Runs the phone book's stored query `Search` with each criterion wrapped in "*", so that it
// matches wherever it occurs; pattern characters in a criterion stay pattern characters.
std::unique_ptr<engine::Recordset> openSearchResult(engine::Database& db, const AppState& state);
