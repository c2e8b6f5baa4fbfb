// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "interopwindows.h"

#include "csvpreviewdialog.h"
#include "summarydialog.h"

#include "chooser/frmNew.h"
#include "controls/msgbox.h"
#include "controls/savefilechoice.h"
#include "controls/workprogress.h"
#include "interop/bookcopy.h"
#include "interop/exporter.h"
#include "interop/exporttarget.h"
#include "interop/importer.h"
#include "phonebook/bookname.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The phone book the record browser would open.
QString currentBook() {
    const AppState& state = appState();
    return phonebook::bookName(state.CurrentPath, state.CurrentFile);
}

// Runs the work under a progress dialog that shows itself when the work takes a while.
interop::Summary
withProgress(QWidget* parent, const QString& label,
             const std::function<interop::Summary(const interop::Progress&)>& work) {
    WorkProgress progress(parent, label, InteropWindows::tr("Cancel"));
    // The callback refers to the local progress dialog, so the work has to finish with it before
    // returning. What report() returns goes straight back to the work.
    return work([&progress](qint64 done, qint64 total) { return progress.report(done, total); });
}

// A failure or a cancelled run in a message box, true; false when the work was done.
bool toldFailure(QWidget* parent, const interop::Summary& summary) {
    if (summary.succeeded())
        return false;
    MsgBox::show(parent, summary.text(),
                 summary.cancelled ? MsgStyle::Information : MsgStyle::Exclamation);
    return true;
}

// The contacts file to read: the dialog opens in the phone book's folder, on a contacts file
// of the book's name where there is one.
QString chooseImport(QWidget* parent, const QStringList& filters, QString* filter) {
    const QString book = currentBook();
    const QDir directory(phonebook::outputDirectory(book));
    QFileDialog dialog(parent, InteropWindows::tr("Import"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(directory.path());
    for (const char* suffix : {".vcf", ".csv"}) {
        const QString namesake = phonebook::outputBaseName(book) + QLatin1String(suffix);
        if (QFileInfo(directory.filePath(namesake)).isFile()) {
            dialog.selectFile(namesake);
            break;
        }
    }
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

void importAs(QWidget* parent, const QString& file, interop::InteropFormat format) {
    std::optional<interop::CsvDialect> csv = interop::CsvDialect{};
    if (format == interop::InteropFormat::Csv && !(csv = csvDialect(parent, file)))
        return;
    const QString book = currentBook();
    const interop::Summary summary =
        withProgress(parent, InteropWindows::tr("Importing %1...").arg(QFileInfo(file).fileName()),
                     [&](const interop::Progress& progress) {
                         return interop::Importer::run(book, file, format, *csv, progress);
                     });
    if (toldFailure(parent, summary))
        return;
    SummaryDialog box(summary.text(), parent);
    box.exec();
}

// The copy of `source` as the chooser over which it runs names the new book; true when the
// chooser may close.
bool copyAsNamed(QWidget* chooser, const QString& source, const QString& nameText,
                 const QString& dirPath) {
    if (nameText.isEmpty())
        return false;
    const QString target = phonebook::bookName(dirPath, nameText);
    if (const auto refused = interop::BookCopy::refusal(source, target)) {
        MsgBox::show(chooser, *refused, MsgStyle::Exclamation);
        return false;
    }
    const interop::Summary summary = withProgress(
        chooser, InteropWindows::tr("Copying to %1...").arg(phonebook::shownName(target)),
        [&](const interop::Progress& progress) {
            return interop::BookCopy::run(source, target, progress);
        });
    if (toldFailure(chooser, summary))
        return summary.cancelled;
    MsgBox::show(chooser,
                 summary.text() + messageLineBreak +
                     InteropWindows::tr("Copied to \"%1\".").arg(phonebook::shownName(target)),
                 MsgStyle::Information);
    return true;
}

} // namespace

void InteropWindows::importEntries(QWidget* parent) {
    const QStringList filters = {tr("Contacts (*.vcf *.vcard *.csv)"), tr("vCard (*.vcf *.vcard)"),
                                 tr("CSV (*.csv)"), tr("All files (*)")};
    QString filter;
    const QString file = chooseImport(parent, filters, &filter);
    if (file.isEmpty())
        return;
    // A name without a known extension is read as the filter chosen says, vCard by default.
    const interop::InteropFormat format = interop::formatOfFile(file).value_or(
        filter == filters[2] ? interop::InteropFormat::Csv : interop::InteropFormat::VCard30);
    importAs(parent, file, format);
}

void InteropWindows::importFile(QWidget* parent, const QString& file) {
    importAs(parent, file, interop::formatOfFile(file).value_or(interop::InteropFormat::VCard30));
}

void InteropWindows::exportEntries(QWidget* parent) {
    const QString book = currentBook();
    const SaveFileChoice choice{
        .title = tr("Export"),
        .directory = phonebook::outputDirectory(book),
        .baseName = phonebook::outputBaseName(book),
        .types = {{tr("vCard 3.0 (*.vcf)"), QStringLiteral("vcf")},
                  {tr("vCard 4.0 (*.vcf)"), QStringLiteral("vcf")},
                  {tr("CSV (*.csv)"), QStringLiteral("csv")}},
        .refusal =
            [&book](const QString& file) { return interop::ExportTarget::refusal(book, file); },
        .replaced = &interop::ExportTarget::replaced};
    const auto chosen = choice.choose(parent);
    if (!chosen)
        return;
    constexpr interop::InteropFormat formats[] = {interop::InteropFormat::VCard30,
                                                  interop::InteropFormat::VCard40,
                                                  interop::InteropFormat::Csv};
    const interop::Summary summary = withProgress(
        parent, tr("Exporting to %1...").arg(QFileInfo(chosen->file).fileName()),
        [&](const interop::Progress& progress) {
            return interop::Exporter::run(book, chosen->file, formats[chosen->type], {}, progress);
        });
    if (!toldFailure(parent, summary))
        MsgBox::show(parent,
                     summary.text() + messageLineBreak +
                         tr("Written to \"%1\".").arg(QDir::toNativeSeparators(chosen->file)),
                     MsgStyle::Information);
}

void InteropWindows::copyBook(QWidget* parent) {
    const QString source = currentBook();
    // Run from the chooser's Ok, so that a name refused or a copy that failed leaves the
    // chooser open for another name.
    frmNew chooser(parent, tr("Copy Phone Book"),
                   [&](const QString& nameText, const QString& dirPath) {
                       return copyAsNamed(&chooser, source, nameText, dirPath);
                   });
    chooser.exec();
}
