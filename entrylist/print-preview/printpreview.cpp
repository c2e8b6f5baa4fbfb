// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// The print preview module: the only code of the program that needs Qt's printing library.
#include "entrylist/printpreviewmodule.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void zelbo_printpreview_show(QWidget* parent, const QString& docName,
                                                      const QMarginsF& margins,
                                                      const PrintPreviewModule::Paint& paint) {
    static_assert(std::is_same_v<decltype(&zelbo_printpreview_show), PrintPreviewModule::Entry>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    printer.setPageMargins(margins, QPageLayout::Millimeter);
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}
