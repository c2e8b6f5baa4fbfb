// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "fontlist.h"

#include <QFontDatabase>
#include <QStringList>

FontList::FontList() : m_listing([] { QFontDatabase::families(); }) {}

FontList::~FontList() {
    m_listing.join();
}
