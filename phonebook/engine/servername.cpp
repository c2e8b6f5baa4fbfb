// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "servername.h"

namespace engine {

bool isServerName(const QString& name) {
    // Case matters as it does to libpq, which reads only these spellings as a server's.
    return name.startsWith(QLatin1String("postgresql://"))
        || name.startsWith(QLatin1String("postgres://"))
        || name.startsWith(QLatin1String("service="));
}

} // namespace engine
