// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Builds phone books of growing size and times what the user waits for: creating, filling,
// opening, the full list, moving to its end, searching, one insert and one delete. Beside our
// search it times the same search in plain SQLite on the same file.
//
// Usage: bench_phonebook [directory] [entries...]   (default: a temporary directory;
//        10000 100000 1000000 entries)

#include "database.h"
#include "fill.h"
#include "format.h"
#include "measure.h"
#include "plainsearch.h"
#include "runner.h"
#include "searchquery.h"
#include "steps.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>

namespace {

using phonebook::SearchCriteria;

// ASCII criteria, so that plain SQLite's LIKE and ours look for the same thing.
const SearchCriteria oneCriterion{QStringLiteral("son"), QString(), QString()};
const SearchCriteria threeCriteria{QStringLiteral("o"), QStringLiteral("a"), QStringLiteral("12")};
const SearchCriteria everyEntry{QString(), QString(), QString()};

class Report {
public:
    explicit Report(int entries) : m_entries(entries) {}

    // `limit100k` holds at 100,000 entries; every figure holds 2 s at 1,000,000.
    void time(const char* what, double ms, std::optional<double> limit100k = {}) {
        std::optional<double> limit;
        if (m_entries == 100'000)
            limit = limit100k;
        else if (m_entries == 1'000'000)
            limit = 2000.0;
        std::printf("  %-44s %10.2f ms%s\n", what, ms, verdict(ms, limit));
    }
    void figure(const char* what, double value, const char* unit,
                std::optional<double> limit = {}) {
        std::printf("  %-44s %10.2f %s%s\n", what, value, unit, verdict(value, limit));
    }
    void ratio(double ours) {
        figure("    ratio to plain SQLite", ours, "",
               m_entries == 100'000 ? std::optional<double>(1.5) : std::nullopt);
    }
    static void line(const QString& text) { std::printf("  %s\n", qPrintable(text)); }

private:
    static const char* verdict(double value, std::optional<double> limit) {
        if (!limit)
            return "";
        return value <= *limit ? "   (target met)" : "   (OVER TARGET)";
    }
    int m_entries;
};

int sayToConsole(const QString& text, int style) {
    std::printf("  message [%d]: %s\n", style, qPrintable(text));
    return MsgResult::Ok;
}

void fill(const QString& file, int entries, Report& report) {
    const double ms = millisecondsOf([&] {
        const auto db = engine::Database::OpenDatabase(file, true);
        fillDirectory(*db, entries);
        db->Close();
    });
    // Filling is no operation the user waits for, so it has no target.
    report.figure("bulk insert (AddNew/Update, one transaction)", ms, "ms");
    report.figure("bulk insert rate", entries / (ms / 1000.0), "entries/s");
}

void readCurrent(const engine::Recordset& rows) {
    for (const QString& field : rows.FieldNames())
        rows.Value(field);
}

void search(engine::Database& db, const char* label, const SearchCriteria& c, Report& report,
            const QString& file) {
    int found = 0;
    const double ms = millisecondsOf([&] {
        const auto rows = phonebook::openSearchResult(db, c);
        found = rows->RecordCount();
        if (found > 0)
            readCurrent(*rows);
    });
    report.time(label, ms, 50.0);
    const PlainSearch plain = plainSearch(file, c.last, c.first, c.telephone);
    Report::line(QStringLiteral("    found %1; plain SQLite found %2 in %3 ms")
                     .arg(found)
                     .arg(plain.found)
                     .arg(plain.ms, 0, 'f', 2));
    report.ratio(ms / plain.ms);
}

void insertAndDelete(engine::Database& db, Report& report) {
    const auto rows = db.OpenRecordset(phonebook::fullListSource);
    const QString telephone = QStringLiteral("0000 000000");
    report.time("one insert into the full book", millisecondsOf([&] {
                    rows->AddNew();
                    rows->SetValue(phonebook::field::lastName, QStringLiteral("Ζαχαρίου"));
                    rows->SetValue(phonebook::field::firstName, QStringLiteral("Ειρήνη"));
                    rows->SetValue(phonebook::field::telephone, telephone);
                    rows->Update();
                }),
                5.0);
    const auto added = db.OpenRecordset(
        QStringLiteral("SELECT * FROM Directory WHERE Telephone = '%1'").arg(telephone));
    report.time("one delete from the full book", millisecondsOf([&] { added->Delete(); }), 5.0);
}

void benchmark(const QString& dir, int entries) {
    std::printf("\n%d entries\n", entries);
    Report report(entries);
    const QString file = dir + QStringLiteral("/bench-%1.zdx").arg(entries);
    QFile::remove(file);
    AppState state;
    report.time("create", millisecondsOf(
                              [&] { phonebook::createPhoneBook(file, dir, state, sayToConsole); }));
    fill(file, entries, report);
    report.time("open and recognise",
                millisecondsOf([&] { phonebook::openPhoneBook(file, dir, state, sayToConsole); }));

    const auto db = engine::Database::OpenDatabase(file, false);
    std::unique_ptr<engine::Recordset> list;
    report.time("full list to its first entry", millisecondsOf([&] {
                    list = db->OpenRecordset(phonebook::fullListSource);
                    readCurrent(*list);
                }),
                100.0);
    report.time("move to the last entry", millisecondsOf([&] {
                    list->MoveLast();
                    readCurrent(*list);
                }));
    list.reset();
    search(*db, "search, one criterion", oneCriterion, report, file);
    search(*db, "search, three criteria", threeCriteria, report, file);
    search(*db, "search, empty criteria (every entry)", everyEntry, report, file);
    insertAndDelete(*db, report);
    db->Close();

    report.figure("file size", QFileInfo(file).size() / (1024.0 * 1024.0), "MB");
    report.figure("peak memory so far", peakMemoryMB(), "MB",
                  entries == 1'000'000 ? std::optional<double>(200.0) : std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runBenchmarks(app.arguments().mid(1), {10'000, 100'000, 1'000'000}, benchmark);
}
