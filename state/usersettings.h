// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>
#include <memory>

// The one file of what the program keeps between runs (on Linux
// $XDG_CONFIG_HOME/zelbo-directory/zelbo-directory.conf).
std::unique_ptr<QSettings> userSettings();
