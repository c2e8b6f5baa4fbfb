// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "savefilechoice.h"

#include "msgbox.h"

#include "state/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::optional<SaveFileChoice::Chosen> SaveFileChoice::choose(QWidget* parent) const {
    QStringList filters;
    for (const Type& type : types)
        filters << type.filter;
    QString file = QDir(directory).filePath(baseName + QLatin1Char('.') + types.value(0).suffix);
    QString filter = filters.value(0);
    for (;;) {
        QFileDialog dialog(parent, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt's own question would show a file's name as markup, and before the suffix is added.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filter);
        dialog.setDefaultSuffix(types.value(filters.indexOf(filter)).suffix);
        dialog.setDirectory(QFileInfo(file).absolutePath());
        dialog.selectFile(QFileInfo(file).fileName());
        // Another file type: a name typed without a suffix takes its suffix (the dialog itself
        // gives a name given with a suffix the new one).
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, this, filters](const QString& chosen) {
                             dialog.setDefaultSuffix(types.value(filters.indexOf(chosen)).suffix);
                         });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        file = dialog.selectedFiles().constFirst();
        filter = dialog.selectedNameFilter();
        if (const auto why = refusal ? refusal(file) : std::nullopt) {
            MsgBox::show(parent, *why, MsgStyle::Exclamation);
            continue;
        }
        if (const auto what = replaced ? replaced(file) : std::nullopt) {
            if (MsgBox::show(parent, *what + messageLineBreak + tr("Replace it?"),
                             MsgStyle::YesNo + MsgStyle::Question + MsgStyle::SecondDefault) !=
                MsgResult::Yes)
                continue;
        }
        return Chosen{file, int(filters.indexOf(filter))};
    }
}
