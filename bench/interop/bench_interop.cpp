// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Times exporting a filled phone book to vCard 3.0, to CSV and to CSV as a Greek spreadsheet
// saves it (Windows-1253, semicolons) and importing each file into an empty phone book (one
// transaction, every rule checked, every entry saved through the engine), and copying the book
// into a new one, with the peak memory of each step (on Linux; elsewhere of the process so far).
//
// Usage: bench_interop [directory] [entries...]   (default: a temporary directory;
//        10000 100000 entries).

#include "fill.h"
#include "measure.h"
#include "phonebookbuilder.h"
#include "runner.h"

#include "engine/database.h"
#include "interop/bookcopy.h"
#include "interop/exporter.h"
#include "interop/importer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr double targetMs = 5000;

QString newBook(const QString& dir, const QString& name) {
    const QString path = dir + '/' + name;
    QFile::remove(path);
    if (const std::optional<QString> why = makePhoneBook(path, {}))
        throw std::runtime_error(qPrintable(*why));
    return path;
}

void report(const char* what, double ms, const interop::Summary& summary) {
    if (!summary.succeeded())
        throw std::runtime_error(qPrintable(summary.text()));
    std::printf("  %-46s %9.0f ms  %7d entries  peak %6.1f MB%s\n", what, ms, summary.count,
                peakMemoryMB(), ms <= targetMs ? "   (target met)" : "   (OVER TARGET)");
}

void benchmark(const QString& dir, int entries) {
    std::printf("\n%d entries\n", entries);
    const QString book = newBook(dir, QStringLiteral("filled.zdx"));
    {
        const auto db = engine::Database::OpenDatabase(book, true);
        fillDirectory(*db, entries);
    }
    struct Form {
        const char* name;
        interop::InteropFormat format;
        interop::CsvDialect csv;
        const char* file;
    };
    // The Greek spreadsheet's CSV is imported as a user gives it: its encoding and separator
    // found from the file.
    const Form forms[] = {{"vCard 3.0", interop::InteropFormat::VCard30, {}, "/entries.vcf"},
                          {"CSV", interop::InteropFormat::Csv, {}, "/entries.csv"},
                          {"CSV (Windows-1253, ;)",
                           interop::InteropFormat::Csv,
                           {"windows-1253", ';'},
                           "/entries-1253.csv"}};
    for (const Form& form : forms) {
        const QString file = dir + QLatin1String(form.file);
        interop::Summary exported(interop::Summary::Kind::Export);
        resetPeakMemory();
        const double exportMs = millisecondsOf(
            [&] { exported = interop::Exporter::run(book, file, form.format, form.csv); });
        report(qPrintable(QStringLiteral("export to %1").arg(form.name)), exportMs, exported);
        const QString empty = newBook(dir, QStringLiteral("imported.zdx"));
        interop::Summary imported(interop::Summary::Kind::Import);
        resetPeakMemory();
        const double importMs =
            millisecondsOf([&] { imported = interop::Importer::run(empty, file, form.format); });
        report(qPrintable(QStringLiteral("import from %1 (%2 MB)")
                              .arg(form.name)
                              .arg(QFileInfo(file).size() / 1e6, 0, 'f', 1)),
               importMs, imported);
    }
    const QString copy = dir + QStringLiteral("/copy.zdx");
    QFile::remove(copy);
    interop::Summary copied(interop::Summary::Kind::Copy);
    resetPeakMemory();
    const double copyMs = millisecondsOf([&] { copied = interop::BookCopy::run(book, copy); });
    report("copy into a new phone book", copyMs, copied);
    std::printf("  %-46s %9.0f entries/s (to a server: 50000 entries/s wanted)\n", "",
                copied.count / (copyMs / 1000));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runBenchmarks(app.arguments().mid(1), {10000, 100000}, benchmark);
}
