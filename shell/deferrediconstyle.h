// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The desktop's style, whose menu bars make the picture of their overflow button only when
// it is first shown. Every menu bar asks for that picture as it is made, and reading it
// loads every image plugin Qt has (the vector one with its library too): a few milliseconds
// before the main window can appear, for a button our windows never show.
class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
