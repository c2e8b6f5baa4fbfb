// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "printpreviewmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

PrintPreviewModule::PrintPreviewModule(QStringList directories)
    : m_directories(std::move(directories)) {}

QStringList PrintPreviewModule::installedDirectories() {
    const QDir program(QCoreApplication::applicationDirPath());
    // The macro's path is taken from the program's directory, and cleanPath() folds away any ".."
    // steps in it.
    return {QDir::cleanPath(program.filePath(QStringLiteral(ZD_MODULES_FROM_PROGRAM))),
            program.path()};
}

bool PrintPreviewModule::show(QWidget* parent, const QString& docName, const QMarginsF& margins,
                              const Paint& paint) {
    QStringList failures;
    for (const QString& directory : m_directories) {
        // Kept loaded once found: the dialog's code must outlive every preview.
        QLibrary module(QDir(directory).filePath(QStringLiteral("zelbo_printpreview")));
        // resolve() loads the library if needed and gives null both when it cannot be loaded and
        // when it lacks the function; either way the next directory is tried.
        if (const auto entry = reinterpret_cast<Entry>(module.resolve(entryName))) {
            entry(parent, docName, margins, paint);
            return true;
        }
        failures << module.errorString();
    }
    // One line for each directory tried. Failures before a success are dropped, and m_error then
    // stays as it was.
    m_error = failures.join(QLatin1Char('\n'));
    return false;
}

QString PrintPreviewModule::errorString() const {
    return m_error;
}
