// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/errors.h"

#include <QString>

class QWidget;

// The engine error report, over `parent`; an entry that another user changed or deleted
// meanwhile is told in the engine's plain words instead.
void showEngineFailure(QWidget* parent, const engine::ErrorRecord& record);

// Told when the browser could not open its phone book and the user asks for work on it.
void showPhoneBookNotOpen(QWidget* parent);
