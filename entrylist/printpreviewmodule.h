// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QMarginsF>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// The print preview lives in a module of its own, loaded the first time the user prints: Qt's
// printing library then stays out of the program's start.
class PrintPreviewModule {
public:
    // Paints the pages on the printer the preview shows or prints to.
    using Paint = std::function<void(QPagedPaintDevice&)>;
    // The function the module exports, by this name; the printer starts with the page margins
    // given, in millimetres, which the user may change in the preview.
    using Entry = void (*)(QWidget* parent, const QString& docName, const QMarginsF& margins,
                           const Paint& paint);
    static constexpr const char* entryName = "zelbo_printpreview_show";

    // Looks for the module in DIRECTORIES, in order.
    explicit PrintPreviewModule(QStringList directories = installedDirectories());

    // Shows the preview, modal over PARENT, from which the user prints. False when the module
    // cannot be loaded; errorString() then tells why.
    bool show(QWidget* parent, const QString& docName, const QMarginsF& margins,
              const Paint& paint);
    QString errorString() const;

    // Where the program's installation keeps its modules, and beside the program itself (a
    // build tree, a bundle, a Windows folder).
    static QStringList installedDirectories();

private:
    QStringList m_directories;
    QString m_error;
};
