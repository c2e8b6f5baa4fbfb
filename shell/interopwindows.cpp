// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "interopwindows.h"

#include "appstate.h"
#include "csvpreviewdialog.h"
#include "exporter.h"
#include "importer.h"
#include "msgbox.h"
#include "summarydialog.h"
#include "workprogress.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The phone book the record browser would open.
QString currentBook() {
    const AppState& state = appState();
    return QDir(state.CurrentPath).filePath(state.CurrentFile);
}

// Runs the work under a progress dialog that shows itself when the work takes a while.
interop::Summary
withProgress(QWidget* parent, const QString& label,
             const std::function<interop::Summary(const interop::Progress&)>& work) {
    WorkProgress progress(parent, label, InteropWindows::tr("Cancel"));
    return work([&progress](qint64 done, qint64 total) { return progress.report(done, total); });
}

void tellSummary(QWidget* parent, const interop::Summary& summary) {
    if (!summary.succeeded()) {
        MsgBox::show(parent, summary.text(),
                     summary.cancelled ? MsgStyle::Information : MsgStyle::Exclamation);
        return;
    }
    SummaryDialog box(summary.text(), parent);
    box.exec();
}

QString chooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QStringList& filters,
                   QString* filter) {
    QFileDialog dialog(parent, mode == QFileDialog::AcceptOpen ? InteropWindows::tr("Import")
                                                               : InteropWindows::tr("Export"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(appState().CurrentPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    *filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

// How to read a CSV file: as its start shows, or, when that is unsure, as the user chooses
// from a preview. Nothing when the user cancels.
std::optional<interop::CsvDialect> csvDialect(QWidget* parent, const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return interop::CsvDialect{}; // the import tells why it cannot be read
    const QByteArray sample = input.read(interop::CsvSniffer::sampleBytes);
    const interop::CsvGuess guess = interop::CsvSniffer::guess(sample);
    if (guess.sure())
        return interop::CsvDialect{};
    CsvPreviewDialog preview(sample, guess, parent);
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    return preview.dialect();
}

} // namespace

void InteropWindows::importEntries(QWidget* parent) {
    const QStringList filters = {tr("Contacts (*.vcf *.vcard *.csv)"), tr("vCard (*.vcf *.vcard)"),
                                 tr("CSV (*.csv)"), tr("All files (*)")};
    QString filter;
    const QString file = chooseFile(parent, QFileDialog::AcceptOpen, filters, &filter);
    if (file.isEmpty())
        return;
    // A name without a known extension is read as the filter chosen says, vCard by default.
    const interop::InteropFormat format = interop::formatOfFile(file).value_or(
        filter == filters[2] ? interop::InteropFormat::Csv : interop::InteropFormat::VCard30);
    std::optional<interop::CsvDialect> csv = interop::CsvDialect{};
    if (format == interop::InteropFormat::Csv && !(csv = csvDialect(parent, file)))
        return;
    const QString book = currentBook();
    tellSummary(parent, withProgress(parent, tr("Importing %1...").arg(QFileInfo(file).fileName()),
                                     [&](const interop::Progress& progress) {
                                         return interop::Importer::run(book, file, format, *csv,
                                                                       progress);
                                     }));
}

void InteropWindows::exportEntries(QWidget* parent) {
    const QStringList filters = {tr("vCard 3.0 (*.vcf)"), tr("vCard 4.0 (*.vcf)"),
                                 tr("CSV (*.csv)")};
    QString filter;
    QString file = chooseFile(parent, QFileDialog::AcceptSave, filters, &filter);
    if (file.isEmpty())
        return;
    const interop::InteropFormat format = filter == filters[1]   ? interop::InteropFormat::VCard40
                                          : filter == filters[2] ? interop::InteropFormat::Csv
                                                                 : interop::InteropFormat::VCard30;
    if (QFileInfo(file).suffix().isEmpty())
        file +=
            format == interop::InteropFormat::Csv ? QStringLiteral(".csv") : QStringLiteral(".vcf");
    const QString book = currentBook();
    tellSummary(parent,
                withProgress(parent, tr("Exporting to %1...").arg(QFileInfo(file).fileName()),
                             [&](const interop::Progress& progress) {
                                 return interop::Exporter::run(book, file, format, {}, progress);
                             }));
}
