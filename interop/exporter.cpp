// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "exporter.h"

#include "bookfile.h"
#include "contactmapping.h"
#include "csvwriter.h"
#include "exportoutput.h"
#include "exporttarget.h"
#include "format.h"
#include "vcardcodec.h"

namespace interop {

namespace {

constexpr int progressEvery = 256;

QByteArray written(const Entry& entry, InteropFormat format) {
    if (format == InteropFormat::Csv) {
        QStringList values;
        for (const QString& field : Entry::fieldNames())
            values << entry.value(field);
        return CsvWriter::line(values);
    }
    return VCardCodec::write(ContactMapping::toContact(entry), format == InteropFormat::VCard40
                                                                   ? VCardVersion::V40
                                                                   : VCardVersion::V30);
}

} // namespace

Summary Exporter::run(const QString& book, const QString& file, InteropFormat format,
                      const Progress& progress) {
    Summary summary(Summary::Kind::Export);
    if (isVCard(format) && !VCardCodec::available(&summary.failure))
        return summary;
    if (const auto refusal = ExportTarget::refusal(book, file)) {
        summary.failure = *refusal;
        return summary;
    }
    std::unique_ptr<engine::Database> db = BookFile::open(book, true, &summary.failure);
    if (!db)
        return summary;
    ExportOutput output(file);
    if (!output.open()) {
        summary.failure = tr("Cannot write \"%1\": %2.").arg(file, output.errorString());
        return summary;
    }
    try {
        std::unique_ptr<engine::Recordset> entries = db->OpenRecordset(phonebook::fullListSource);
        const int total = entries->RecordCount();
        if (format == InteropFormat::Csv)
            output.write(CsvWriter::byteOrderMark() + CsvWriter::line(Entry::fieldNames()));
        int done = 0;
        for (; !entries->Eof(); entries->MoveNext(), ++done) {
            if (progress && done % progressEvery == 0 && !progress(done, total)) {
                output.cancel();
                summary.cancelled = true;
                return summary;
            }
            output.write(written(Entry::fromCurrentRow(*entries), format));
        }
        if (!output.commit()) {
            summary.failure = tr("Cannot write \"%1\": %2.").arg(file, output.errorString());
            return summary;
        }
        summary.count = done;
    } catch (const engine::EngineError& failure) {
        output.cancel();
        summary.failure = failure.record().Description;
    }
    return summary;
}

} // namespace interop
