// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "deferrediconstyle.h"

#include "deferrediconengine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The picture depends on the option's direction alone; the widget may be gone by then.
    QStyleOption kept;
    if (option)
        kept = *option;
    else
        kept.direction = QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine([style = QPointer<QStyle>(baseStyle()), icon, kept] {
        return style ? style->standardIcon(icon, &kept) : QIcon();
    }));
}
