// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "exporter.h"

#include "bookfile.h"
#include "contactmapping.h"
#include "csvchoices.h"
#include "csvwriter.h"
#include "exportoutput.h"
#include "exporttarget.h"
#include "vcardcodec.h"

#include "engine/enginefailure.h"
#include "phonebook/format.h"

namespace interop {

namespace {

// Progress is asked before entries 0, 256, 512 and so on, so a cancel takes effect only at the
// next multiple of 256.
constexpr int progressEvery = 256;

// The values follow fieldNames(), the same list run() writes as the header, so each value stands
// under its own heading.
QStringList valuesOf(const phonebook::Entry& entry) {
    QStringList values;
    for (const QString& field : phonebook::Entry::fieldNames())
        values << entry.value(field);
    return values;
}

} // namespace

Summary Exporter::run(const QString& book, const QString& file, InteropFormat format,
                      const CsvDialect& csv, const Progress& progress) {
    Summary summary(Summary::Kind::Export);
    if (isVCard(format))
        if (const std::optional<QString> missing = VCardCodec::unavailable()) {
            summary.failure = *missing;
            return summary;
        }
    // An empty name stands for the default set and must pass here, as isKnown() calls an empty
    // name unknown.
    if (!csv.encoding.isEmpty() && !TextCodec::isKnown(csv.encoding)) {
        summary.failure = tr("Unknown encoding \"%1\".").arg(csv.encoding);
        return summary;
    }
    // This has to come before the output is opened, since a commit puts the new file in the place
    // of whatever bears that name.
    if (const auto refusal = ExportTarget::refusal(book, file)) {
        summary.failure = *refusal;
        return summary;
    }
    std::unique_ptr<engine::Database> db;
    if (const std::optional<QString> problem = BookFile::open(book, true, db)) {
        summary.failure = *problem;
        return summary;
    }
    ExportOutput output(file);
    if (!output.open()) {
        summary.failure = tr("Cannot write \"%1\": %2.").arg(file, output.errorString());
        return summary;
    }
    CsvWriter writer(csv);
    const VCardVersion version =
        format == InteropFormat::VCard40 ? VCardVersion::V40 : VCardVersion::V30;
    int done = 0;
    // A return inside the lambda leaves only the lambda. A cancel is carried out by
    // summary.cancelled and an engine failure by the returned record; both are dealt with after
    // it.
    const std::optional<engine::ErrorRecord> failure = engineFailure([&] {
        std::unique_ptr<engine::Recordset> entries = db->OpenRecordset(phonebook::fullListSource);
        const int total = entries->RecordCount();
        // Written once, ahead of the loop, so a phone book without entries still gives a CSV file
        // with its header.
        if (format == InteropFormat::Csv)
            output.write(writer.start() + writer.line(phonebook::Entry::fieldNames()));
        for (; !entries->Eof(); entries->MoveNext(), ++done) {
            if (progress && done % progressEvery == 0 && !progress(done, total)) {
                summary.cancelled = true;
                return;
            }
            const phonebook::Entry entry = phonebook::Entry::fromCurrentRow(*entries);
            // Both start afresh for each entry, so that a loss in one is not noted against the
            // next.
            QByteArray written;
            bool lossy = false;
            if (format == InteropFormat::Csv)
                written = writer.line(valuesOf(entry), lossy);
            else
                (void)VCardCodec::write(ContactMapping::toContact(entry), version, written);
            output.write(written);
            if (lossy)
                summary.changed << Summary::Note{tr("Entry %1").arg(done + 1),
                                                 entry.value(phonebook::field::lastName),
                                                 tr("written with \"?\" for characters %1 has not")
                                                     .arg(CsvChoices::encodingLabel(csv.encoding))};
        }
    });
    // The notes on changed entries describe a file that is given up here, so they are dropped with
    // it.
    if (failure || summary.cancelled) {
        output.cancel();
        summary.changed.clear();
        if (failure)
            summary.failure = failure->Description;
        return summary;
    }
    // write() returns nothing, so an error in an earlier write comes to light here. The count is
    // set only after this has succeeded.
    if (!output.commit()) {
        summary.failure = tr("Cannot write \"%1\": %2.").arg(file, output.errorString());
        return summary;
    }
    summary.count = done;
    return summary;
}

} // namespace interop
