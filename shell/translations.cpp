// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool installFrom(const QLocale& locale, const QString& name, const QString& directory) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), directory))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

void Translations::install(const QLocale& locale) {
    // Qt's texts follow only where ours are translated, so that the rest stays one language.
    // Qt's own translation where the system has one, and over it the program's, for the Qt
    // texts it shows (Debian's Qt has no Greek of its own).
    if (installFrom(locale, QStringLiteral("zelbo-directory"), QStringLiteral(":/i18n"))) {
        installFrom(locale, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        installFrom(locale, QStringLiteral("qtbase"), QStringLiteral(":/i18n"));
    }
}
