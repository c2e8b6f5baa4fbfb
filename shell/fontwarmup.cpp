// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fontwarmup.h"

#include <QtGlobal>

#ifdef ZD_HAVE_FONTCONFIG
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp(Step step) {
#ifdef ZD_HAVE_FONTCONFIG
    if (step == Step::Configuration) {
        // The library loads its configuration once, atomically: Qt's own call returns it, or,
        // if it comes first, loads its own and drops the spare copy.
        m_work = std::thread([] { FcInit(); });
    } else {
        // The window system's integration made Qt's database of fonts when it started, and Qt
        // fills it under its lock from any thread. (On Windows the database is made at its
        // first use, unguarded, so it stays the main thread's.)
        m_work = std::thread([] { QFontDatabase::families(); });
    }
#else
    Q_UNUSED(step);
#endif
}

FontWarmUp::~FontWarmUp() {
    if (m_work.joinable())
        m_work.join();
}
