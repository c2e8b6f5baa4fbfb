// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>
#include <QTest>

// The centre of the first entry of `list` with this text; a null point when there is none.
inline QPoint centreOf(const QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? QPoint() : list->visualItemRect(found.first()).center();
}

inline QStringList names(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// A double-click as a mouse makes it: press and release, then the second press, which
// arrives as the double-click, and its release.
inline void doubleClick(const QListWidget* list, const QString& text) {
    const QPoint at = centreOf(list, text);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}
