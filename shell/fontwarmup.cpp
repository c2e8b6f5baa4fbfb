// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fontwarmup.h"

#ifdef ZD_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp() {
#ifdef ZD_HAVE_FONTCONFIG
    // The library loads its configuration once, atomically: Qt's own call returns it, or, if
    // it comes first, loads its own and drops the spare copy.
    m_reading = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() {
    if (m_reading.joinable())
        m_reading.join();
}
