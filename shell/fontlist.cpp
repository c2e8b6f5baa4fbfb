// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fontlist.h"

#include <QFontDatabase>
#include <QStringList>

FontList::FontList() {
#ifdef ZD_HAVE_FONTCONFIG
    // Where fonts come through fontconfig, the window system's integration made Qt's database
    // of them when it started, and Qt fills it under its lock from any thread. (On Windows the
    // database is made at its first use, unguarded, so it stays the main thread's.)
    m_listing = std::thread([] { QFontDatabase::families(); });
#endif
}

FontList::~FontList() {
    if (m_listing.joinable())
        m_listing.join();
}
