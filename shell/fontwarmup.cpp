// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fontwarmup.h"

#include <QtGlobal>

#ifdef ZD_HAVE_FONTCONFIG
#include "controls/windowsetup.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp(Step step) {
#ifdef ZD_HAVE_FONTCONFIG
    if (step == Step::Configuration) {
        // The library loads its configuration once, atomically: Qt's own call returns it, or,
        // if it comes first, loads its own and drops the spare copy.
        m_work = std::jthread([] { FcInit(); });
    } else {
        // The window system's integration made Qt's database of fonts when it started, and Qt
        // fills it under its lock from any thread. (On Windows the database is made at its
        // first use, unguarded, so it stays the main thread's.)
        m_work = std::jthread([font = windowFont()] {
            QFontDatabase::families();
            // Each thread keeps fonts of its own, but the families a font falls back on are
            // found once for all, and the code that measures text is then in memory.
            QFontMetrics(font).horizontalAdvance(QStringLiteral("Telephone Directory"));
        });
    }
#else
    Q_UNUSED(step);
#endif
}
