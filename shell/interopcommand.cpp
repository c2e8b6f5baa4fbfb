// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "interopcommand.h"

#include "exporter.h"
#include "importer.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

const QString importOption = QStringLiteral("import");
const QString exportOption = QStringLiteral("export");
const QString formatOption = QStringLiteral("format");

void printError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace

bool InteropCommand::isRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--import") == 0 || std::strcmp(argv[i], "--export") == 0)
            return true;
    return false;
}

int InteropCommand::run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({importOption, tr("Add the contacts of FILE to the phone book BOOK.")});
    parser.addOption({exportOption, tr("Write the entries of the phone book BOOK to FILE.")});
    parser.addOption({formatOption,
                      tr("The format of FILE: vcard (3.0), vcard4 or csv; by default its "
                         "extension says (.vcf, .csv)."),
                      tr("format")});
    parser.addPositionalArgument(QStringLiteral("BOOK"), tr("The phone book (.zdx)."));
    parser.addPositionalArgument(QStringLiteral("FILE"), tr("The vCard or CSV file."));
    const QString usage = tr("Usage: %1 --import|--export BOOK FILE [--format vcard|vcard4|csv]")
                              .arg(QFileInfo(arguments.value(0)).fileName());
    if (!parser.parse(arguments)) {
        printError(parser.errorText() + '\n' + usage);
        return usageError;
    }
    const bool importing = parser.isSet(importOption);
    const QStringList names = parser.positionalArguments();
    if (importing == parser.isSet(exportOption) || names.size() != 2) {
        printError(usage);
        return usageError;
    }
    const QString& book = names[0];
    const QString& file = names[1];
    const std::optional<interop::InteropFormat> format =
        parser.isSet(formatOption) ? interop::formatNamed(parser.value(formatOption))
                                   : interop::formatOfFile(file);
    if (!format) {
        printError(parser.isSet(formatOption)
                       ? tr("Unknown format \"%1\": use vcard, vcard4 or csv.")
                             .arg(parser.value(formatOption))
                       : tr("The extension of \"%1\" names no format: use --format vcard, "
                            "vcard4 or csv.")
                             .arg(file));
        return usageError;
    }
    const interop::Summary summary = importing ? interop::Importer::run(book, file, *format)
                                               : interop::Exporter::run(book, file, *format);
    printError(summary.text());
    if (!summary.succeeded())
        return failed;
    return summary.skipped.isEmpty() ? done : doneSkipping;
}
