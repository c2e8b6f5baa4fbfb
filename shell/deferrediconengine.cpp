// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "deferrediconengine.h"

#include <QPainter>

// Puts off calling m_make until the icon is first drawn, measured or turned into a pixmap. These
// requests go through icon(), which makes the real icon, keeps it and lets it answer.
DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

const QIcon& DeferredIconEngine::icon() {
    // Tests whether an icon was made, not whether it is null: a null result is kept too, and
    // m_make is not called again.
    if (!m_icon)
        m_icon = m_make();
    return *m_icon;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
    return icon().pixmap(size, scale, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return icon().availableSizes(mode, state);
}

QIconEngine* DeferredIconEngine::clone() const {
    auto* copy = new DeferredIconEngine(m_make);
    // A copy taken before the icon exists makes its own when first used.
    copy->m_icon = m_icon;
    return copy;
}
